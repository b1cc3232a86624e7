#pragma once
// The fixed layout of the five information windows. Positions and sizes are in twips
// (1440 per inch) relative to the window's client area.

#include "ui/form/Form1Layout.h"
#include "ui/information/InformationWindowId.h"

#include <array>
#include <string_view>

namespace Kolvaro {

enum class InformationButtonRole { OKButton, AppendixButton };

struct InformationButtonData {
    InformationButtonRole Role = InformationButtonRole::OKButton;
    std::string_view Caption;
    int Left = 0; // twips
    int Top = 0;  // twips
};

struct InformationWindowData {
    InformationWindowId Id = InformationWindowId::Background;
    std::string_view Name;
    std::string_view Caption;
    // Picture holder Image1, twips.
    int PictureLeft = 0;
    int PictureTop = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    // The picture's own natural size, inches; it is drawn unscaled, at this size.
    double PictureNaturalWidth = 0.0;
    double PictureNaturalHeight = 0.0;
    // File name of the picture in the window-pictures resource.
    std::string_view PictureFile;
    // Buttons in tab order, OKButton first; unused entries have an empty caption.
    std::array<InformationButtonData, 2> Buttons{};
    int ButtonCount = 1;
    bool HasIcon = true;
};

inline constexpr int InformationButtonWidth = 915;  // twips
inline constexpr int InformationButtonHeight = 375; // twips

// Outer size that the load step gives every window, twips: the main window's size.
inline constexpr int InformationWindowWidth = Layout::OuterWidth;
inline constexpr int InformationWindowHeight = Layout::OuterHeight;
// Client area that the layout is made for, twips.
inline constexpr int InformationClientWidth = 9345;
inline constexpr int InformationClientHeight = 7395;

const InformationWindowData& InformationWindowLayout(InformationWindowId id);

} // namespace Kolvaro
