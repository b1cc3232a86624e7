#pragma once
// The fixed layout of the main window: positions in twips (1/1440 inch) within the client
// area, captions, alignment and fonts of every control, and the menu bar.

#include <span>

#include "twips/Twips.h"
#include "ui/form/Form1Controls.h"

namespace Kolvaro {

enum class Alignment { Left, Right, Centre };

struct FieldLayout {
    ControlId Id;
    TwipsRect Bounds;
};

struct LabelLayout {
    ControlId Id;
    const char* Caption; // empty for the value labels, whose captions the program writes
    TwipsRect Bounds;
    Alignment Align = Alignment::Left;
    bool WordWrap = false;
    bool Bold = false; // "MS Sans Serif" 8.25 bold; otherwise the window's default font
};

struct CheckBoxLayout {
    ControlId Id;
    TwipsRect Bounds;
    bool CheckedAtStart = false;
};

struct LineLayout {
    ControlId Id;
    int X1, Y1, X2, Y2; // end points, twips
};

struct MenuLayout {
    MenuItem Item;
    const char* Caption; // "&" marks the access key, "&&" shows one ampersand
    const char* Menu;    // caption of the menu it sits under; nullptr: directly in the menu bar
    const char* Shortcut = nullptr; // "Ctrl+O"; nullptr: none
    bool SeparatorBefore = false;   // a separator line above the item in its menu
};

namespace Layout {

inline constexpr const char* WindowCaption = "Kolvaro - Hydraulic Conductivity from Sieve Analysis";
inline constexpr int OuterWidth = 9600;  // twips, frame included
inline constexpr int OuterHeight = 7800; // twips, frame included
inline constexpr int ClientWidth = 9465; // twips, the area the layout fills
inline constexpr int ClientHeight = 7110;
inline constexpr double BoldFontPoints = 8.25;
// The water line below the results panel, right of the logo box's caption; no control of the
// form, so it holds no TabIndex.
inline constexpr TwipsRect WaterCaptionBounds{4320, 6780, 5055, 195}; // right-aligned
// The pan's diameter of a sample of masses retained, on the water line's left: no control of
// the form either (no TabIndex), hidden unless the sample is of masses.
inline constexpr const char* PanDiameterCaption = "Pan Diameter (mm):";
inline constexpr TwipsRect PanDiameterLabelBounds{4080, 6780, 1575, 195}; // right-aligned, bold
inline constexpr TwipsRect PanDiameterFieldBounds{5715, 6720, 855, 315};

std::span<const FieldLayout> Fields();
std::span<const LabelLayout> Labels();
std::span<const CheckBoxLayout> CheckBoxes();
std::span<const LineLayout> Lines();
std::span<const MenuLayout> Menus(); // in menu-bar order

} // namespace Layout
} // namespace Kolvaro
