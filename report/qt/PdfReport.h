#pragma once
// The report written to a PDF file instead of a printer.

#include <filesystem>
#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

namespace Kolvaro {

enum class PdfOutcome { Written, NoMethods, WriteFailed };

// Writes the same pages as the printer gets to a US Letter PDF without margins, so that page
// positions are measured from the paper's top-left corner. No box ticked: the error box as
// for the printer, no file. The pages are drawn in memory and written with WriteWholeFile
// (whole or not at all; a device or pipe directly). A failure gives WriteFailed and, when
// cause is given, the system's text for it there ("No space left on device"); no message is
// shown for it here.
PdfOutcome PrintReportToPdf(const std::filesystem::path& path, CalcState& state,
                            const ReportInput& input, const ReportLocale& locale,
                            CalcWindow& window, std::string* cause = nullptr);

// The message for a PDF file that could not be written, with the cause from PrintReportToPdf.
std::string PdfWriteFailedText(const std::filesystem::path& path, const std::string& cause);

} // namespace Kolvaro
