#pragma once
// The view-model of the View menu's windows, the grain-size curve, the summary and all
// methods. They follow the results panel: View opens them, a successful Calculate gives an open
// window the new results, and any edit that hides the results hides them too.

#include "ui/form/ViewMenuWindows.h"

namespace Kolvaro {

enum class ResultWindow { Curve, Summary, AllMethods };

struct ResultWindowState {
    bool Visible = false;
    // The results that the window is to show: the count of successful runs so far. A window
    // draws again when this differs from what it last drew.
    int ResultsGeneration = 0;
    // Counts the changes of the form's report texts while the window was shown: the page is
    // drawn again when this differs from what it last drew.
    int TextsGeneration = 0;
    // Counts the requests to bring the window to the front and give it the focus.
    int Activations = 0;
};

// Told about every change of a window's state, so that the widgets follow it.
class ViewMenuWindowsView {
public:
    virtual ~ViewMenuWindowsView() = default;
    virtual void ResultWindowChanged(ResultWindow window) = 0;
};

class ViewMenuWindowsModel final : public ViewMenuWindows {
public:
    void SetView(ViewMenuWindowsView* view) { View = view; }

    void ShowCurve() override { Show(ResultWindow::Curve); }
    void ShowSummary() override { Show(ResultWindow::Summary); }
    void ShowAllMethods() override { Show(ResultWindow::AllMethods); }
    void ResultsChanged() override;
    void ReportTextsChanged() override;
    void HideViewMenuWindows() override;
    // The user closed the window with its close box.
    void Closed(ResultWindow window);

    const ResultWindowState& State(ResultWindow window) const;

private:
    void Show(ResultWindow window);
    ResultWindowState& StateOf(ResultWindow window);
    void Changed(ResultWindow window);

    ViewMenuWindowsView* View = nullptr;
    int Generation = 0;
    ResultWindowState Curve;
    ResultWindowState Summary;
    ResultWindowState AllMethods;
};

} // namespace Kolvaro
