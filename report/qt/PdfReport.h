#pragma once
// The report written to a PDF file instead of a printer.

#include <QString>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

namespace Kolvaro {

enum class PdfOutcome { Written, NoMethods, WriteFailed };

// Writes the same pages as the printer gets to a US Letter PDF without margins, so that page
// positions are measured from the paper's top-left corner. No box ticked: the error box as
// for the printer, no file. A file that cannot be opened gives WriteFailed; no message is
// shown for it here.
PdfOutcome PrintReportToPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale, CalcWindow& window);

// The message for a PDF file that could not be written.
std::string PdfWriteFailedText(const QString& path);

} // namespace Kolvaro
