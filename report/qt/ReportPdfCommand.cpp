#include "report/qt/ReportPdfCommand.h"

#include "calc/Calculation.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

PdfOutcome SaveReportAsPdf(const QString& path, const ReportInput& input, CalcState& state,
                           CalcWindow& window) {
    const PdfOutcome outcome = PrintReportToPdf(path, state, input, SystemReportLocale(), window);
    if (outcome == PdfOutcome::WriteFailed)
        ShowErrorBox(state, window, PdfWriteFailedText(path));
    return outcome;
}

} // namespace Kolvaro
