// Writing the one-page summary (sample block, curve, the ten methods' table) to a PDF file,
// for the eight-row sample and a 21-row curve, and the curve alone as a PNG picture.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/CalculationRun.h"
#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "report/summary/qt/SummaryDocument.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

const Rows EightRows = Testing::EightRowPairs();
const Rows TwentyOneRows = {{"0", "0.001"},  {"3", "0.002"}, {"6", "0.004"}, {"9", "0.006"},
                            {"12", "0.01"},  {"15", "0.02"}, {"20", "0.04"}, {"25", "0.06"},
                            {"30", "0.075"}, {"35", "0.1"},  {"40", "0.15"}, {"45", "0.25"},
                            {"50", "0.425"}, {"55", "0.85"}, {"60", "2"},    {"65", "4.75"},
                            {"70", "9.5"},   {"80", "19"},   {"90", "37.5"}, {"95", "75"},
                            {"100", "100"}};

Sample SampleOf(const Rows& rows) {
    Sample sample;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sample.Input.Percent[i] = rows[i].first;
        sample.Input.Dia[i] = rows[i].second;
    }
    sample.Company = "Acme Drilling Ltd";
    sample.Address = "12 Well Road, Springfield";
    sample.SampleID = "BH-3 S2";
    return sample;
}

CalcState Calculated(const Rows& rows) {
    return RunCalculation(SampleOf(rows).Input).State;
}

void WriteSummaryPdf(benchmark::State& benchState, const Rows& rows) {
    const Sample sample = SampleOf(rows);
    const RunOutcome outcome = RunCalculation(sample.Input);
    const CalcState& state = outcome.State;
    const ReportInput input = MakeReportInput(sample, outcome, {}, true);
    QTemporaryDir folder;
    const QString path = folder.filePath("summary.pdf");
    for (auto _ : benchState) {
        if (!Kolvaro::WriteSummaryPdf(path.toStdString(), state, input, {"5/17/24", '.'}).empty())
            benchState.SkipWithError("the PDF was not written");
    }
}
BENCHMARK_CAPTURE(WriteSummaryPdf, EightRows, EightRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteSummaryPdf, TwentyOneRows, TwentyOneRows)->Unit(benchmark::kMillisecond);

void WriteCurvePng(benchmark::State& benchState) {
    const Chart::CurveChart chart = Chart::BuildCurveChart(Calculated(EightRows), false);
    QTemporaryDir folder;
    const QString path = folder.filePath("curve.png");
    for (auto _ : benchState) {
        if (!Chart::SaveCurveChart(path.toStdString(), chart).empty())
            benchState.SkipWithError("the PNG was not written");
    }
}
BENCHMARK(WriteCurvePng)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kolvaro
