#include "cli/report/SampleReports.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "calc/SilentCalcWindow.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/PdfReport.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

namespace {

// Qt's own notes (a missing runtime folder, a painter that could not begin) are not for a
// script's standard error; the program names its failures itself.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kolvaro-calc: %s\n", message.toLocal8Bit().constData());
}

} // namespace

SampleReports::SampleReports(ReportOptions options, std::vector<std::string> pdfPaths)
    : Options(std::move(options)), PdfPaths(std::move(pdfPaths)) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    static int argc = 1;
    static char name[] = "kolvaro-calc";
    static char* argv[] = {name, nullptr};
    App = std::make_unique<QGuiApplication>(argc, argv);
}

SampleReports::~SampleReports() = default;

bool SampleReports::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string& pdf = PdfPaths.at(index);
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        err << "kolvaro-calc: " << file << ": no report, the calculation failed\n";
        return true;
    }
    const MethodChoice methods =
        ParseMethodList(Options.Methods, !sample.Input.CompactionUma.empty());
    if (!methods.Error.empty()) {
        err << "kolvaro-calc: " << file << ": no report, " << methods.Error << '\n';
        return false;
    }
    const ReportInput input = MakeReportInput(Options, methods, sample.Input, sample.Texts);
    CalcState state = sample.State;
    SilentCalcWindow window;
    const QString path = QString::fromStdString(pdf);
    std::string cause;
    if (PrintReportToPdf(path, state, input, SystemReportLocale(), window, &cause) ==
        PdfOutcome::Written)
        return true;
    err << "kolvaro-calc: " << PdfWriteFailedText(path, cause) << '\n';
    return false;
}

} // namespace Kolvaro
