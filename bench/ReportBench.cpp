// Writing the ten-page report (every method, eight sieve rows, porosity and both compaction
// factors) to a PDF file at the report's resolution.

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>

#include "calc/CalcInput.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/SilentCalcWindow.h"
#include "report/qt/PdfReport.h"

namespace Kolvaro {
namespace {

void WriteTenPagePdf(benchmark::State& benchState) {
    const std::pair<const char*, const char*> rows[] = {
        {"0", "0.04"},   {"4", "0.075"}, {"12", "0.15"}, {"20", "0.21"},
        {"45", "0.425"}, {"70", "0.85"}, {"92", "2"},    {"100", "6.3"}};
    CalcInput calcInput;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        calcInput.Percent[i] = rows[i].first;
        calcInput.Dia[i] = rows[i].second;
    }
    calcInput.Porosity = ".35";
    calcInput.CompactionHazen = "100";
    calcInput.CompactionUma = "600";
    CalcState state;
    SetMethodNames(state);
    RunCalculation(state, calcInput);

    ReportInput input;
    input.Company = "Acme Drilling Ltd";
    input.Address = "12 Well Road, Springfield";
    input.SampleID = "BH-3 S2";
    input.SampleInterval = "4.5 - 5.0 m";
    input.SampleDate = "2024-05-17";
    input.Porosity = calcInput.Porosity;
    input.CompactionHazen = calcInput.CompactionHazen;
    input.CompactionUma = calcInput.CompactionUma;
    input.PrintChk.fill(true);

    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    SilentCalcWindow window;
    for (auto _ : benchState) {
        const PdfOutcome outcome = PrintReportToPdf(path, state, input, {"5/17/24", '.'}, window);
        if (outcome != PdfOutcome::Written)
            benchState.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(WriteTenPagePdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kolvaro

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
