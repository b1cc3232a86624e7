#include "cli/report/SampleFigures.h"

#include <filesystem>

#include <ostream>

#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/SystemReportLocale.h"
#include "report/summary/qt/SummaryDocument.h"
#include "results/PrintableText.h"

namespace Kolvaro {

SampleFigures::SampleFigures(ReportOptions texts, std::vector<std::string> plotPaths,
                             std::vector<std::string> summaryPaths, Chart::BandSchemeId bands)
    : Texts(std::move(texts)), PlotPaths(std::move(plotPaths)),
      SummaryPaths(std::move(summaryPaths)), Bands(bands) {}

bool SampleFigures::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        if (!PlotPaths.empty())
            WriteErrorLine(err, file + ": no curve, the calculation failed");
        if (!SummaryPaths.empty())
            WriteErrorLine(err, file + ": no summary, the calculation failed");
        return true;
    }
    bool written = true;
    if (!PlotPaths.empty()) {
        const Chart::CurveChart chart =
            Chart::BuildCurveChart(sample.State, sample.Findings, Bands);
        const std::string message =
            Chart::SaveCurveChart(std::filesystem::path(PlotPaths.at(index)), chart);
        if (!message.empty()) {
            WriteErrorLine(err, message);
            written = false;
        }
    }
    if (!SummaryPaths.empty()) {
        const std::string message =
            WriteSummaryPdf(std::filesystem::path(SummaryPaths.at(index)), sample.State,
                            MakeSummaryInput(Texts, sample), SystemReportLocale());
        if (!message.empty()) {
            WriteErrorLine(err, message);
            written = false;
        }
    }
    return written;
}

} // namespace Kolvaro
