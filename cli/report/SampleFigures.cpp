#include "cli/report/SampleFigures.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "report/qt/SystemReportLocale.h"
#include "report/summary/qt/SummaryDocument.h"

namespace Kolvaro {

namespace {

// Qt's own notes are not for a script's standard error; the program names its failures.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kolvaro-calc: %s\n", message.toLocal8Bit().constData());
}

} // namespace

SampleFigures::SampleFigures(ReportInput input, std::vector<std::string> plotPaths,
                             std::vector<std::string> summaryPaths)
    : Input(std::move(input)), PlotPaths(std::move(plotPaths)),
      SummaryPaths(std::move(summaryPaths)) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    static int argc = 1;
    static char name[] = "kolvaro-calc";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr)
        App = std::make_unique<QGuiApplication>(argc, argv);
}

SampleFigures::~SampleFigures() = default;

bool SampleFigures::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        if (!PlotPaths.empty())
            err << "kolvaro-calc: " << file << ": no curve, the calculation failed\n";
        if (!SummaryPaths.empty())
            err << "kolvaro-calc: " << file << ": no summary, the calculation failed\n";
        return true;
    }
    bool written = true;
    if (!PlotPaths.empty()) {
        const Chart::CurveChart chart =
            Chart::BuildCurveChart(sample.State, !sample.Input.Porosity.empty());
        const std::string message =
            Chart::SaveCurveChart(QString::fromStdString(PlotPaths.at(index)), chart);
        if (!message.empty()) {
            err << "kolvaro-calc: " << message << '\n';
            written = false;
        }
    }
    if (!SummaryPaths.empty()) {
        CalcState state = sample.State;
        const std::string message = WriteSummaryPdf(QString::fromStdString(SummaryPaths.at(index)),
                                                    state, Input, SystemReportLocale());
        if (!message.empty()) {
            err << "kolvaro-calc: " << message << '\n';
            written = false;
        }
    }
    return written;
}

} // namespace Kolvaro
