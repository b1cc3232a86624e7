#include "ui/viewmenu/ViewMenuWindowsModel.h"

#include <initializer_list>

namespace Kolvaro {

void ViewMenuWindowsModel::Show(ResultWindow window) {
    ResultWindowState& state = StateOf(window);
    state.Visible = true;
    state.ResultsGeneration = Generation;
    ++state.Activations;
    Changed(window);
}

void ViewMenuWindowsModel::ResultsChanged() {
    ++Generation;
    for (ResultWindow window : {ResultWindow::Curve, ResultWindow::Summary}) {
        ResultWindowState& state = StateOf(window);
        // A hidden window takes the new results when it is next shown.
        if (state.Visible) {
            state.ResultsGeneration = Generation;
            Changed(window);
        }
    }
}

void ViewMenuWindowsModel::ReportTextsChanged() {
    // The curve shows no report text; a hidden summary draws the texts when it is next shown.
    if (!Summary.Visible)
        return;
    ++Summary.TextsGeneration;
    Changed(ResultWindow::Summary);
}

void ViewMenuWindowsModel::HideViewMenuWindows() {
    for (ResultWindow window : {ResultWindow::Curve, ResultWindow::Summary}) {
        ResultWindowState& state = StateOf(window);
        if (state.Visible) {
            state.Visible = false;
            Changed(window);
        }
    }
}

void ViewMenuWindowsModel::Closed(ResultWindow window) {
    ResultWindowState& state = StateOf(window);
    if (!state.Visible)
        return;
    state.Visible = false;
    Changed(window);
}

const ResultWindowState& ViewMenuWindowsModel::State(ResultWindow window) const {
    return window == ResultWindow::Curve ? Curve : Summary;
}

ResultWindowState& ViewMenuWindowsModel::StateOf(ResultWindow window) {
    return window == ResultWindow::Curve ? Curve : Summary;
}

void ViewMenuWindowsModel::Changed(ResultWindow window) {
    if (View != nullptr)
        View->ResultWindowChanged(window);
}

} // namespace Kolvaro
