// Kolvaro: hydraulic conductivity from a sieve analysis. The main window is the program.

#include <QApplication>

#include "report/qt/PrintCommand.h"
#include "ui/form/Form1.h"
#include "ui/information/qt/QtInformationWindows.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtWindowSystem.h"
#include "ui/results/qt/QtResultWindows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Kolvaro::QtWindowSystem system;
    Kolvaro::Form1 form(system);
    Kolvaro::MainWindow window(form);
    system.SetDialogParent(&window);
    Kolvaro::QtInformationWindows helpWindows; // the Help menu's five windows
    form.SetHelpWindows(&helpWindows.Help());
    Kolvaro::QtResultWindows resultWindows(form); // the View menu's curve and summary
    form.SetResultWindows(&resultWindows.Windows());
    form.SetPrintCommand(
        [&] { Kolvaro::RunPrintCommand(&window, form.MakeReportInput(), form.State(), form); });
    form.Load();
    window.show();
    return app.exec();
}
