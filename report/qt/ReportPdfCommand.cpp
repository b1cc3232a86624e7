#include "report/qt/ReportPdfCommand.h"

#include <string>

#include "calc/ErrorBox.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

PdfOutcome SaveReportAsPdf(const std::filesystem::path& path, const ReportInput& input,
                           CalcState& state, CalcWindow& window) {
    std::string cause;
    const PdfOutcome outcome =
        PrintReportToPdf(path, state, input, SystemReportLocale(), window, &cause);
    if (outcome == PdfOutcome::WriteFailed)
        ShowErrorBox(state, window, PdfWriteFailedText(path, cause));
    return outcome;
}

} // namespace Kolvaro
