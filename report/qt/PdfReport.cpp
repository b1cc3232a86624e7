#include "report/qt/PdfReport.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "report/PrintReport.h"
#include "report/qt/PainterSurface.h"

namespace Kolvaro {

PdfOutcome PrintReportToPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale, CalcWindow& window) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PdfOutcome::NoMethods;
    }
    QPdfWriter writer(path);
    writer.setResolution(PdfResolution);
    writer.setCreator(QStringLiteral("Kolvaro"));
    writer.setTitle(QStringLiteral("Hydraulic conductivity calculated from sieve analysis"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    PainterSurface surface(writer);
    PrintReport(surface, state, input, locale, window);
    return surface.Failed() ? PdfOutcome::WriteFailed : PdfOutcome::Written;
}

std::string PdfWriteFailedText(const QString& path) {
    return "The report could not be written to the file " + path.toStdString() + ".";
}

} // namespace Kolvaro
