#include "ui/viewmenu/ViewMenuWindowsModel.h"

#include <array>
#include <utility>

namespace Kolvaro {

namespace {
constexpr std::array AllWindows{ResultWindow::Curve, ResultWindow::Summary,
                                ResultWindow::AllMethods};
} // namespace

void ViewMenuWindowsModel::Show(ResultWindow window) {
    ResultWindowState& state = StateOf(window);
    state.Visible = true;
    state.ResultsGeneration = Generation;
    ++state.Activations;
    Changed(window);
}

void ViewMenuWindowsModel::ResultsChanged() {
    ++Generation;
    for (ResultWindow window : AllWindows) {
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
    for (ResultWindow window : AllWindows) {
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
    switch (window) {
    case ResultWindow::Curve:
        return Curve;
    case ResultWindow::Summary:
        return Summary;
    case ResultWindow::AllMethods:
        break;
    }
    return AllMethods;
}

ResultWindowState& ViewMenuWindowsModel::StateOf(ResultWindow window) {
    return const_cast<ResultWindowState&>(std::as_const(*this).State(window));
}

void ViewMenuWindowsModel::Changed(ResultWindow window) {
    if (View != nullptr)
        View->ResultWindowChanged(window);
}

} // namespace Kolvaro
