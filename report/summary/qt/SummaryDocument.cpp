#include "report/summary/qt/SummaryDocument.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "report/qt/PdfReport.h"
#include "report/summary/SummaryPage.h"
#include "report/summary/qt/SummaryPainterSurface.h"

namespace Kolvaro {

std::string WriteSummaryPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SummaryWriteFailedText(path);
    bool failed = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setCreator(QStringLiteral("Kolvaro"));
        writer.setTitle(QStringLiteral("Grain-size curve and conductivity summary"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
        SummaryPainterSurface surface(writer);
        PrintSummaryPage(surface, surface, state, input, locale);
        failed = surface.Failed();
    }
    if (failed) {
        file.cancelWriting();
        return SummaryWriteFailedText(path);
    }
    return file.commit() ? std::string() : SummaryWriteFailedText(path);
}

bool PrintSummary(QPrinter& printer, CalcState& state, const ReportInput& input,
                  const ReportLocale& locale) {
    SummaryPainterSurface surface(printer);
    PrintSummaryPage(surface, surface, state, input, locale);
    return !surface.Failed();
}

std::string SummaryWriteFailedText(const QString& path) {
    return "The summary could not be written to the file " + path.toStdString() + ".";
}

} // namespace Kolvaro
