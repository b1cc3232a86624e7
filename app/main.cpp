// Kolvaro: hydraulic conductivity from a sieve analysis. The main window is the program.

#include <QApplication>

#include "AtSpiPropertiesGuard.h"
#include "Form1.h"
#include "MainWindow.h"
#include "PrintCommand.h"
#include "QtInformationWindows.h"
#include "QtWindowSystem.h"
#include "WindowFonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Kolvaro::InstallFontSubstitutes();      // one font for every window and message box
    Kolvaro::InstallAtSpiPropertiesGuard(); // screen readers' calls that Qt mishandles
    Kolvaro::QtWindowSystem system;
    Kolvaro::Form1 form(system);
    Kolvaro::MainWindow window(form);
    system.SetDialogParent(&window);
    Kolvaro::QtInformationWindows helpWindows; // the Help menu's five windows
    form.SetHelpWindows(&helpWindows.Help());
    form.SetPrintCommand(
        [&] { Kolvaro::RunPrintCommand(&window, form.MakeReportInput(), form.State(), form); });
    form.Load();
    window.show();
    return app.exec();
}
