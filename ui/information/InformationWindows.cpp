#include "ui/information/InformationWindows.h"

#include "twips/CentreOnScreen.h"
#include "twips/ScreenTwips.h"
#include "ui/information/InformationWindowData.h"
#include "ui/information/InformationWindowsView.h"

namespace Kolvaro {

InformationWindows::InformationWindows(const ScreenTwips& screen) : Screen(screen) {}

void InformationWindows::SetView(InformationWindowsView* view) {
    View = view;
}

void InformationWindows::ShowBackground() {
    Show(InformationWindowId::Background);
}
void InformationWindows::ShowInstructions() {
    Show(InformationWindowId::Instruct);
}
void InformationWindows::ShowAppendix() {
    Show(InformationWindowId::Appendix);
}
void InformationWindows::ShowDisclaimer() {
    Show(InformationWindowId::Disclaimer);
}
void InformationWindows::ShowAbout() {
    Show(InformationWindowId::About);
}

void InformationWindows::HideInformationWindows() {
    // Appendix is left as it is: it serves while the compaction factors are typed in.
    Hide(InformationWindowId::Background);
    Hide(InformationWindowId::Instruct);
    Hide(InformationWindowId::Disclaimer);
    Hide(InformationWindowId::About);
}

void InformationWindows::OKButtonClicked(InformationWindowId id) {
    if (State(id).Exists) {
        Hide(id);
    }
}

void InformationWindows::AppendixButtonClicked() {
    if (!State(InformationWindowId::Instruct).Exists) {
        return;
    }
    Hide(InformationWindowId::Instruct);
    ShowAppendix();
}

void InformationWindows::CloseBoxClicked(InformationWindowId id) {
    InformationWindowState& state = Mutable(id);
    if (!state.Exists) {
        return;
    }
    // Discarded: the next creation runs the load step afresh, focus on OKButton.
    state = InformationWindowState{};
    Notify(id);
}

void InformationWindows::WindowMoved(InformationWindowId id, int left, int top) {
    InformationWindowState& state = Mutable(id);
    if (!state.Exists || (state.Left == left && state.Top == top)) {
        return;
    }
    state.Left = left;
    state.Top = top;
    Notify(id);
}

void InformationWindows::ButtonFocused(InformationWindowId id, int buttonIndex) {
    InformationWindowState& state = Mutable(id);
    const int buttonCount = InformationWindowLayout(id).ButtonCount;
    if (!state.Exists || buttonIndex < 0 || buttonIndex >= buttonCount ||
        state.FocusButton == buttonIndex) {
        return;
    }
    state.FocusButton = buttonIndex;
    Notify(id);
}

const InformationWindowState& InformationWindows::State(InformationWindowId id) const {
    return Windows[static_cast<std::size_t>(IndexOf(id))];
}

void InformationWindows::Show(InformationWindowId id) {
    EnsureCreated(id);
    InformationWindowState& state = Mutable(id);
    state.Visible = true;
    // Giving the focus: activate and bring to the front, also when it was visible already.
    ++state.Activations;
    Notify(id);
}

void InformationWindows::Hide(InformationWindowId id) {
    const bool created = !State(id).Exists;
    EnsureCreated(id);
    InformationWindowState& state = Mutable(id);
    if (!state.Visible && !created) {
        return;
    }
    state.Visible = false;
    Notify(id);
}

void InformationWindows::EnsureCreated(InformationWindowId id) {
    InformationWindowState& state = Mutable(id);
    if (state.Exists) {
        return;
    }
    // Load step: the main window's size, centred on the whole screen as the main window is.
    // Nothing keeps the result on the screen; on a small screen top or left is negative.
    state = InformationWindowState{};
    state.Exists = true;
    state.Height = InformationWindowHeight;
    state.Width = InformationWindowWidth;
    const TwipsPoint origin = CentreOnScreen(Screen.ScreenSize(), {state.Width, state.Height});
    state.Top = origin.Top;
    state.Left = origin.Left;
}

InformationWindowState& InformationWindows::Mutable(InformationWindowId id) {
    return Windows[static_cast<std::size_t>(IndexOf(id))];
}

void InformationWindows::Notify(InformationWindowId id) {
    if (View != nullptr) {
        View->InformationWindowChanged(id);
    }
}

} // namespace Kolvaro
