#pragma once
// The adapter's side of the main window's view-model.

#include "ui/form/Form1Controls.h"

namespace Kolvaro {

// Told about every change of the main window's state, as it happens, so that the widgets
// follow it; a change made by a command reaches the view before the command goes on.
class Form1View {
public:
    virtual ~Form1View() = default;

    // The text or caption, check state, visibility or enabled state of the control changed.
    virtual void ControlChanged(ControlId id) = 0;
    virtual void FocusChanged() = 0;
    virtual void MenuPrintEnabledChanged() = 0;
    virtual void WindowGeometryChanged() = 0;
    // The window title (Form1::WindowTitle) changed: a sample file opened or saved, or the
    // form came to differ from its file or to match it again.
    virtual void TitleChanged() {}
    // The View menu's items were enabled or disabled (MenuViewEnabled).
    virtual void MenuViewEnabledChanged() {}
    // View > Samples was enabled (MenuSamplesEnabled).
    virtual void MenuSamplesEnabledChanged() {}
    // The line below the results panel (Form1::WaterCaptionText) changed.
    virtual void WaterCaptionChanged() {}
    // The pan's diameter (Form1::PanDiameterShown, PanDiameterText, PanDiameterAssumedText)
    // changed: a sample of masses opened or let go, or its pan's diameter set.
    virtual void PanDiameterChanged() {}
};

} // namespace Kolvaro
