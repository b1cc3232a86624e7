// Kolvaro: hydraulic conductivity from a sieve analysis. The main window is the program.

#include <QApplication>

#include "report/qt/PrintCommand.h"
#include "report/qt/ReportPdfCommand.h"
#include "ui/form/Form1.h"
#include "ui/information/qt/QtInformationWindows.h"
#include "ui/qt/AtSpiPropertiesGuard.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtSampleFiles.h"
#include "ui/qt/QtWindowSystem.h"
#include "ui/qt/WindowFonts.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "wholefile/WholeFile.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Kolvaro::IgnoreFileSizeSignal();        // a file-size limit fails a save with its message
    Kolvaro::InstallFontSubstitutes();      // one font for every window and message box
    Kolvaro::InstallAtSpiPropertiesGuard(); // screen readers' calls that Qt mishandles
    Kolvaro::QtWindowSystem system;
    Kolvaro::Form1 form(system);
    Kolvaro::MainWindow window(form);
    system.SetDialogParent(&window);
    Kolvaro::QtInformationWindows helpWindows; // the Help menu's five windows
    form.SetHelpWindows(&helpWindows.Help());
    Kolvaro::QtViewMenuWindows resultWindows(form); // the View menu's curve and summary
    form.SetViewMenuWindows(&resultWindows.Windows());
    form.SetPrintCommand(
        [&] { Kolvaro::RunPrintCommand(&window, form.MakeReportInput(), form.State(), form); });
    Kolvaro::QtSampleFiles files(&window);
    form.SetSampleFiles(&files);
    form.SetReportPdfCommand([&](const std::string& path) {
        Kolvaro::SaveReportAsPdf(path, form.MakeReportInput(), form.State(), form);
    });
    form.Load();
    window.show();
    // kolvaro FILE: the sample opens at start. The name is taken as the bytes it is (Qt has
    // taken its own options out of argv), since a QString would change one that is not UTF-8.
    if (argc > 1)
        form.OpenSampleFile(argv[1]);
    return app.exec();
}
