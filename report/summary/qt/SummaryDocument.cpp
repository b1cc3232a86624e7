#include "report/summary/qt/SummaryDocument.h"

#include <QPageLayout>
#include <QPdfWriter>

#include "report/qt/LetterPage.h"
#include "report/qt/ReportPdf.h"
#include "report/summary/SummaryPage.h"
#include "report/summary/qt/SummaryPainterSurface.h"
#include "wholefile/qt/WholeFile.h"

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

std::string WriteSummaryPdf(const QString& path, const CalcState& state, const ReportInput& input,
                            const ReportLocale& locale) {
    const std::optional<QByteArray> pdf =
        RenderSummaryPdf(LetterPageLayout(), state, input, locale);
    if (!pdf || !WriteWholeFile(path, *pdf).empty())
        return SummaryWriteFailedText(path);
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

std::string SummaryWriteFailedText(const QString& path) {
    return "The summary could not be written to the file " + path.toStdString() + ".";
}

} // namespace Kolvaro
