// Writing the ten-page report (every method, eight sieve rows, porosity and both compaction
// factors) to a PDF file at the report's resolution.

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "calc/SilentCalcWindow.h"
#include "report/qt/PdfReport.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro {
namespace {

void WriteTenPagePdf(benchmark::State& benchState) {
    CalcInput calcInput = Testing::EightRowInput();
    calcInput.Porosity = ".35";
    calcInput.CompactionHazen = "100";
    calcInput.CompactionUma = "600";
    CalcState state = Testing::Calculated(calcInput);

    ReportInput input = Testing::FormTexts();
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
