#include "report/summary/qt/SummaryDocument.h"

#include <QPageLayout>
#include <QPdfWriter>

#include "report/qt/LetterPage.h"
#include "report/qt/ReportPdf.h"
#include "report/summary/SummaryPage.h"
#include "report/summary/qt/SummaryPainterSurface.h"
#include "wholefile/WholeFile.h"

namespace Kolvaro {

std::optional<QByteArray> RenderSummaryPdf(const QPageLayout& layout, const CalcState& state,
                                           const ReportInput& input, const ReportLocale& locale) {
    return RenderPdf(layout, QStringLiteral("Grain-size curve and conductivity summary"),
                     [&](QPdfWriter& writer) {
                         SummaryPainterSurface surface(writer);
                         PrintSummaryPage(surface, surface, state, input, locale);
                         return !surface.Failed();
                     });
}

std::string WriteSummaryPdf(const std::filesystem::path& path, const CalcState& state,
                            const ReportInput& input, const ReportLocale& locale) {
    const std::optional<QByteArray> pdf =
        RenderSummaryPdf(LetterPageLayout(), state, input, locale);
    if (!pdf)
        return SummaryWriteFailedText(path, "the page could not be drawn");
    const std::string cause = WriteWholeFile(
        path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
    if (!cause.empty())
        return SummaryWriteFailedText(path, cause);
    return {};
}

PrinterJob PrintSummaryOnPrinter(const PrinterQueue& queue, const CalcState& state,
                                 const ReportInput& input, const ReportLocale& locale) {
    if (!queue.AcceptingJobs)
        return {PrinterJobStatus::NotAccepted, 0, {}};
    return PrintPdfOnPrinter(queue, "Kolvaro summary",
                             RenderSummaryPdf(queue.PageLayout, state, input, locale));
}

bool PrintSummary(QPagedPaintDevice& device, const CalcState& state, const ReportInput& input,
                  const ReportLocale& locale) {
    SummaryPainterSurface surface(device);
    PrintSummaryPage(surface, surface, state, input, locale);
    return !surface.Failed();
}

std::string SummaryWriteFailedText(const std::filesystem::path& path, const std::string& cause) {
    return "The summary could not be written to the file " + path.string() + ": " + cause + ".";
}

} // namespace Kolvaro
