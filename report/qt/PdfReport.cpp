#include "report/qt/PdfReport.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>

#include <optional>

#include "report/PrintReport.h"
#include "report/qt/ReportPdf.h"

namespace Kolvaro {

PdfOutcome PrintReportToPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale, CalcWindow& window) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PdfOutcome::NoMethods;
    }
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    const std::optional<QByteArray> pdf = RenderReportPdf(letter, state, input, locale, window);
    QSaveFile file(path);
    if (!pdf || !file.open(QIODevice::WriteOnly) || file.write(*pdf) != pdf->size() ||
        !file.commit())
        return PdfOutcome::WriteFailed;
    return PdfOutcome::Written;
}

std::string PdfWriteFailedText(const QString& path) {
    return "The report could not be written to the file " + path.toStdString() + ".";
}

} // namespace Kolvaro
