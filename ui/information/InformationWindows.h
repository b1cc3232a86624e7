#pragma once
// The view-model of the five information windows of the Help menu: which of them exist,
// which are visible, where they stand and which button holds the focus in each.

#include "ui/form/HelpWindows.h"
#include "ui/information/InformationWindowId.h"
#include "ui/information/InformationWindowState.h"

#include <array>

namespace Kolvaro {

class InformationWindowsView;
class ScreenTwips;

class InformationWindows : public HelpWindows {
public:
    // screen gives the screen size for each window's load step; it must outlive this object.
    explicit InformationWindows(const ScreenTwips& screen);

    // The adapter that mirrors the state; nullptr detaches it.
    void SetView(InformationWindowsView* view);

    void ShowBackground() override;
    void ShowInstructions() override;
    void ShowAppendix() override;
    void ShowDisclaimer() override;
    void ShowAbout() override;
    void HideInformationWindows() override;

    // Events reported by the adapter.
    void OKButtonClicked(InformationWindowId id);
    void AppendixButtonClicked();
    void CloseBoxClicked(InformationWindowId id);
    // The user moved the window; left and top of its outer frame, twips.
    void WindowMoved(InformationWindowId id, int left, int top);
    // buttonIndex is the button's place in the window's tab order (0 = OKButton).
    void ButtonFocused(InformationWindowId id, int buttonIndex);

    const InformationWindowState& State(InformationWindowId id) const;

private:
    void Show(InformationWindowId id);
    void Hide(InformationWindowId id);
    // Creates the window, hidden, with its load step, unless it exists already.
    void EnsureCreated(InformationWindowId id);
    InformationWindowState& Mutable(InformationWindowId id);
    void Notify(InformationWindowId id);

    const ScreenTwips& Screen;
    InformationWindowsView* View = nullptr;
    std::array<InformationWindowState, InformationWindowCount> Windows{};
};

} // namespace Kolvaro
