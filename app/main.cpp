// Kolvaro: hydraulic conductivity from a sieve analysis. The main window is the program.

#include <QApplication>
#include <QStringList>

#include "report/qt/PrintCommand.h"
#include "report/qt/ReportPdfCommand.h"
#include "ui/filedialog/qt/QtFileDialogs.h"
#include "ui/fonts/qt/WindowFonts.h"
#include "ui/form/Form1.h"
#include "ui/information/qt/QtInformationWindows.h"
#include "ui/qt/AtSpiPropertiesGuard.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtSampleFiles.h"
#include "ui/qt/QtWindowSystem.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"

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
    // Every file dialog starts beside the open sample.
    Kolvaro::QtFileDialogs dialogs([&form] { return form.SampleFilePath(); });
    const Kolvaro::PrintDevices printDevices = Kolvaro::SystemPrintDevices(
        [&] { return dialogs.ChooseToSave(&window, Kolvaro::SavedFile::ReportPdf); });
    // The View menu's curve and summary.
    Kolvaro::QtViewMenuWindows resultWindows(form, dialogs.SaveChooser(), printDevices);
    form.SetViewMenuWindows(&resultWindows.Windows());
    form.SetPrintCommand([&] {
        Kolvaro::RunPrintCommand(form.MakeReportInput(), form.State(), form, printDevices);
    });
    Kolvaro::QtSampleFiles files(&window, &dialogs);
    form.SetSampleFiles(&files);
    form.SetReportPdfCommand([&](const std::string& path) {
        Kolvaro::SaveReportAsPdf(QString::fromStdString(path), form.MakeReportInput(), form.State(),
                                 form);
    });
    form.Load();
    window.show();
    // kolvaro FILE: the sample opens at start.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        form.OpenSampleFile(arguments.at(1).toStdString());
    return app.exec();
}
