#include "ui/results/ResultWindowsModel.h"

#include <initializer_list>

namespace Kolvaro {

void ResultWindowsModel::Show(ResultWindow window) {
    ResultWindowState& state = StateOf(window);
    state.Visible = true;
    state.ResultsGeneration = Generation;
    ++state.Activations;
    Changed(window);
}

void ResultWindowsModel::ResultsChanged() {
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

void ResultWindowsModel::HideResultWindows() {
    for (ResultWindow window : {ResultWindow::Curve, ResultWindow::Summary}) {
        ResultWindowState& state = StateOf(window);
        if (state.Visible) {
            state.Visible = false;
            Changed(window);
        }
    }
}

void ResultWindowsModel::Closed(ResultWindow window) {
    ResultWindowState& state = StateOf(window);
    if (!state.Visible)
        return;
    state.Visible = false;
    Changed(window);
}

const ResultWindowState& ResultWindowsModel::State(ResultWindow window) const {
    return window == ResultWindow::Curve ? Curve : Summary;
}

ResultWindowState& ResultWindowsModel::StateOf(ResultWindow window) {
    return window == ResultWindow::Curve ? Curve : Summary;
}

void ResultWindowsModel::Changed(ResultWindow window) {
    if (View != nullptr)
        View->ResultWindowChanged(window);
}

} // namespace Kolvaro
