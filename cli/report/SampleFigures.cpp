#include "cli/report/SampleFigures.h"

#include <QString>

#include <ostream>

#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/SystemReportLocale.h"
#include "report/summary/qt/SummaryDocument.h"

namespace Kolvaro {

SampleFigures::SampleFigures(ReportOptions texts, std::vector<std::string> plotPaths,
                             std::vector<std::string> summaryPaths)
    : Texts(std::move(texts)), PlotPaths(std::move(plotPaths)),
      SummaryPaths(std::move(summaryPaths)) {}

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
            Chart::BuildCurveChart(sample.State, sample.Findings.PorosityMeasured());
        const std::string message =
            Chart::SaveCurveChart(QString::fromStdString(PlotPaths.at(index)), chart);
        if (!message.empty()) {
            err << "kolvaro-calc: " << message << '\n';
            written = false;
        }
    }
    if (!SummaryPaths.empty()) {
        const std::string message =
            WriteSummaryPdf(QString::fromStdString(SummaryPaths.at(index)), sample.State,
                            MakeSummaryInput(Texts, sample), SystemReportLocale());
        if (!message.empty()) {
            err << "kolvaro-calc: " << message << '\n';
            written = false;
        }
    }
    return written;
}

} // namespace Kolvaro
