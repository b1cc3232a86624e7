#include "ui/viewmenu/qt/QtViewMenuWindows.h"

#include "calc/ErrorBox.h"
#include "report/qt/SystemReportLocale.h"
#include "ui/form/Form1.h"
#include "ui/viewmenu/qt/AllMethodsWindow.h"
#include "ui/viewmenu/qt/CurveWindow.h"
#include "ui/viewmenu/qt/SummaryWindow.h"

namespace Kolvaro {

QtViewMenuWindows::QtViewMenuWindows(Form1& form, ChooseSaveFile chooseFile, PrintDevices devices,
                                     QString settingsFile)
    : Form(form), ChooseFile(std::move(chooseFile)), Devices(std::move(devices)),
      SettingsFile(std::move(settingsFile)) {
    Model.SetView(this);
}

QtViewMenuWindows::~QtViewMenuWindows() {
    Model.SetView(nullptr);
}

void QtViewMenuWindows::ResultWindowChanged(ResultWindow window) {
    const ResultWindowState& state = Model.State(window);
    if (window == ResultWindow::AllMethods) {
        FollowAllMethods(state);
        return;
    }
    if (window == ResultWindow::Curve) {
        if (!CurveView && !state.Visible)
            return;
        if (!CurveView) {
            CurveView = std::make_unique<CurveWindow>(
                ChooseFile,
                [this](const std::string& text) { ShowErrorBox(Form.State(), Form, text); },
                [this](const std::string& path) { return Form.SampleOverwriteText("curve", path); },
                SettingsFile);
            CurveView->SetClosedHandler([this] { Model.Closed(ResultWindow::Curve); });
        }
        if (state.Visible && state.ResultsGeneration != CurveGeneration)
            CurveView->SetResults(Form.State(), Form.Outcome().Findings);
        Follow(*CurveView, state, CurveGeneration, CurveActivations, false);
        return;
    }
    if (!SummaryView && !state.Visible)
        return;
    if (!SummaryView) {
        SummaryView = std::make_unique<SummaryWindow>(Form, ChooseFile, Devices);
        SummaryView->SetClosedHandler([this] { Model.Closed(ResultWindow::Summary); });
    }
    // Drawn again for new results, for every edit of a text it shows, and each time View >
    // Summary asks for it: the sample block's texts may have been edited while it was hidden.
    const bool redraw = state.Visible && (state.ResultsGeneration != SummaryGeneration ||
                                          state.TextsGeneration != SummaryTexts ||
                                          state.Activations != SummaryActivations);
    SummaryTexts = state.TextsGeneration;
    Follow(*SummaryView, state, SummaryGeneration, SummaryActivations, redraw);
}

void QtViewMenuWindows::FollowAllMethods(const ResultWindowState& state) {
    if (!AllMethodsView && !state.Visible)
        return;
    if (!AllMethodsView) {
        AllMethodsView = std::make_unique<AllMethodsWindow>();
        AllMethodsView->SetClosedHandler([this] { Model.Closed(ResultWindow::AllMethods); });
    }
    if (state.Visible && state.ResultsGeneration != AllMethodsGeneration)
        AllMethodsView->SetResults(Form.State(), Form.Outcome().Findings,
                                   SystemReportLocale().DecimalSeparator);
    Follow(*AllMethodsView, state, AllMethodsGeneration, AllMethodsActivations, false);
}

void QtViewMenuWindows::Follow(QWidget& widget, const ResultWindowState& state,
                               int& shownGeneration, int& activations, bool redraw) {
    if (!state.Visible) {
        widget.hide();
        return;
    }
    widget.show();
    if (redraw && SummaryView && &widget == SummaryView.get())
        SummaryView->Refresh();
    shownGeneration = state.ResultsGeneration;
    if (state.Activations != activations) {
        activations = state.Activations;
        widget.raise();
        widget.activateWindow();
    }
}

} // namespace Kolvaro
