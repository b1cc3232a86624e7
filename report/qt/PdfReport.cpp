#include "report/qt/PdfReport.h"

#include <optional>

#include "report/PrintReport.h"
#include "report/qt/LetterPage.h"
#include "report/qt/ReportPdf.h"
#include "wholefile/WholeFile.h"

namespace Kolvaro {

PdfOutcome PrintReportToPdf(const std::filesystem::path& path, CalcState& state,
                            const ReportInput& input, const ReportLocale& locale,
                            CalcWindow& window, std::string* cause) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PdfOutcome::NoMethods;
    }
    const std::optional<QByteArray> pdf =
        RenderReportPdf(LetterPageLayout(), state, input, locale, window);
    std::string failure =
        pdf ? WriteWholeFile(
                  path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())))
            : std::string("the pages could not be drawn");
    if (failure.empty())
        return PdfOutcome::Written;
    if (cause)
        *cause = std::move(failure);
    return PdfOutcome::WriteFailed;
}

std::string PdfWriteFailedText(const std::filesystem::path& path, const std::string& cause) {
    return "The report could not be written to the file " + path.string() + ": " + cause + ".";
}

} // namespace Kolvaro
