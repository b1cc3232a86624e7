#pragma once
// The View menu's windows ready for use: their view-model and the Qt windows that mirror it.
// Create one after the QApplication, hand Windows() to the main window's view-model, and keep
// it alive as long as the main window.

#include <QString>

#include <memory>

#include "report/qt/PrintCommand.h"
#include "ui/filedialog/qt/QtFileDialogs.h"
#include "ui/viewmenu/ViewMenuWindowsModel.h"

class QWidget;

namespace Kolvaro {

class AllMethodsWindow;
class CurveWindow;
class Form1;
class SummaryWindow;

class QtViewMenuWindows final : public ViewMenuWindowsView {
public:
    // chooseFile: the file dialog of the curve's and the summary's saves; devices: the
    // summary's printer; settingsFile: where the curve window keeps its class limits, by
    // default the program's own settings.
    QtViewMenuWindows(Form1& form, ChooseSaveFile chooseFile, PrintDevices devices,
                      QString settingsFile = {});
    ~QtViewMenuWindows() override;

    ViewMenuWindowsModel& Windows() { return Model; }
    // Created on first use; null before.
    CurveWindow* Curve() const { return CurveView.get(); }
    SummaryWindow* Summary() const { return SummaryView.get(); }
    AllMethodsWindow* AllMethods() const { return AllMethodsView.get(); }

    void ResultWindowChanged(ResultWindow window) override;

private:
    void FollowAllMethods(const ResultWindowState& state);
    void Follow(QWidget& widget, const ResultWindowState& state, int& shownGeneration,
                int& activations, bool redraw);

    Form1& Form;
    ChooseSaveFile ChooseFile;
    PrintDevices Devices;
    QString SettingsFile;
    ViewMenuWindowsModel Model;
    std::unique_ptr<CurveWindow> CurveView;
    std::unique_ptr<SummaryWindow> SummaryView;
    std::unique_ptr<AllMethodsWindow> AllMethodsView;
    int CurveGeneration = -1; // the results each window last drew
    int SummaryGeneration = -1;
    int SummaryTexts = 0; // the report texts the summary last drew
    int CurveActivations = 0;
    int SummaryActivations = 0;
    int AllMethodsGeneration = -1;
    int AllMethodsActivations = 0;
};

} // namespace Kolvaro
