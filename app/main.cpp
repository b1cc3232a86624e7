// Kolvaro: hydraulic conductivity from a sieve analysis. The main window is the program.

#include <QApplication>
#include <QDBusConnection>
#include <QFile>

#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/MessageEcho.h"
#include "app/startthread/StartThread.h"
#include "report/qt/PrintCommand.h"
#include "report/qt/ReportPdfCommand.h"
#include "resources/pictures/Pictures.h"
#include "ui/filedialog/qt/QtFileDialogs.h"
#include "ui/fonts/qt/WindowFonts.h"
#include "ui/form/Form1.h"
#include "ui/information/qt/QtInformationWindows.h"
#include "ui/qt/AtSpiPropertiesGuard.h"
#include "ui/qt/ExtensionIconStyle.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtLabFiles.h"
#include "ui/qt/QtSampleFiles.h"
#include "ui/qt/QtWindowSystem.h"
#include "ui/samples/qt/SamplesWindowOnDemand.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "wholefile/WholeFile.h"

int main(int argc, char* argv[]) {
    // Before the window system: --help, --version and a usage error need no display.
    const Kolvaro::CommandLine commandLine = Kolvaro::ReadCommandLine(argc, argv);
    if (commandLine.ExitCode) {
        std::fputs(commandLine.Output.c_str(), stdout);
        std::fputs(commandLine.Error.c_str(), stderr);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? *commandLine.ExitCode
                                                                : Kolvaro::UsageErrorExitCode;
    }

    // The window's class (WM_CLASS "kolvaro", "kolvaro") is the desktop entry's StartupWMClass,
    // and on Wayland the entry's name is the window's app id.
    QApplication::setApplicationName(QStringLiteral("kolvaro"));
    QApplication::setApplicationVersion(QStringLiteral(KOLVARO_VERSION));
    // The start's slow parts on threads of their own, made while Qt connects to the display.
    // Fontconfig's configuration and font list (FcInit, some 28 million instructions) are read
    // beside the display's round trips, and Qt's own FcInit finds them loaded; fontconfig sets
    // its configuration up atomically, so a concurrent FcInit would be safe too.
    Kolvaro::StartThread fonts([] { FcInit(); });
    // The menu bar asks the session bus for a global menu bar and the accessibility bridge asks
    // it for the accessibility bus; the first to ask waits for the connection, much longer
    // where no bus runs and the D-Bus library first tries to start one. Connected here, it is
    // made while the window is; every later call gets the same connection or failure.
    Kolvaro::StartThread sessionBus;
    QApplication app(argc, argv);
    fonts.Then(Kolvaro::RenderWindowIcon); // after fontconfig, while the window's fields are made
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kolvaro.Kolvaro"));
    Kolvaro::IgnoreFileSizeSignal();        // a file-size limit fails a save with its message
    Kolvaro::InstallFontSubstitutes();      // one font for every window and message box
    Kolvaro::InstallAtSpiPropertiesGuard(); // screen readers' calls that Qt mishandles
    // After the guard, whose hook QtDBus reads as messages arrive.
    sessionBus.Then([] { QDBusConnection::sessionBus(); });
    Kolvaro::InstallExtensionIconStyle(); // the menu bar's hidden arrow read when shown
    fonts.WaitForFirst();
    Kolvaro::QtWindowSystem system;
    Kolvaro::MessageEcho echo(system);
    Kolvaro::Form1 form(echo);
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
    // File > Import and View > Samples.
    Kolvaro::QtLabFiles labFiles(&window,
                                 [&](QWidget* parent) { return dialogs.ChooseLabFile(parent); });
    form.SetLabFiles(&labFiles);
    Kolvaro::SamplesWindowModel samples(form);
    // Made when an import first lists samples or View > Samples is chosen.
    Kolvaro::SamplesWindowOnDemand samplesWindow(samples, [&](QWidget* parent,
                                                              const std::string& labFile) {
        return QFile::encodeName(dialogs.ChooseToSave(parent, Kolvaro::SavedFile::Results, labFile))
            .toStdString();
    });
    form.SetSamplesWindows(&samples);
    form.SetReportPdfCommand([&](const std::string& path) {
        Kolvaro::SaveReportAsPdf(path, form.MakeReportInput(), form.State(), form);
    });
    form.Load();
    window.show();
    // kolvaro FILE: the sample opens at start; a file that does not open is named on standard
    // error too.
    if (commandLine.File) {
        echo.SetEchoing(true);
        form.OpenSampleFile(*commandLine.File);
        echo.SetEchoing(false);
    }
    const int status = app.exec();
    fonts.Finish();
    sessionBus.Finish();
    return status;
}
