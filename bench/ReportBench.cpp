// Writing the ten-page report (every method, eight sieve rows, porosity and both compaction
// factors) to a PDF file at the report's resolution, and the logo's share of it.

#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "calc/CalcInput.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/SilentCalcWindow.h"
#include "report/qt/PdfReport.h"
#include "resources/pictures/Pictures.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro {
namespace {

void WriteTenPagePdf(benchmark::State& benchState) {
    CalcInput calcInput = Testing::EightRowInput();
    calcInput.Porosity = ".35";
    calcInput.CompactionHazen = "100";
    calcInput.CompactionUma = "600";
    CalcState state = Testing::Calculated(calcInput);

    ReportInput input = Testing::WithCalculated(Testing::FormTexts(), calcInput, state);
    input.PrintChk.fill(true);

    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    SilentCalcWindow window;
    for (auto _ : benchState) {
        const PdfOutcome outcome =
            PrintReportToPdf(path.toStdString(), state, input, {"5/17/24", '.'}, window);
        if (outcome != PdfOutcome::Written)
            benchState.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(WriteTenPagePdf)->Unit(benchmark::kMillisecond);

// The logo as the ten pages draw it, into its box, recorded rather than rendered.
void DrawLogoOnTenPages(benchmark::State& benchState) {
    const Picture& logo = Logo::Image1();
    for (auto _ : benchState) {
        QPicture recording;
        QPainter painter(&recording);
        for (int page = 0; page < 10; ++page)
            logo.Draw(painter, QRectF(720.0, 14112.0, 4291.2, 792.0)); // twips at 1440 dpi
        painter.end();
        benchmark::DoNotOptimize(recording.size());
    }
}
BENCHMARK(DrawLogoOnTenPages)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kolvaro
