#pragma once
// The summary page written to a PDF file or sent to a printer.

#include <QString>

#include <string>

#include "calc/CalcState.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

class QPrinter;

namespace Kolvaro {

// Writes the page to a US Letter PDF without margins, as the report's PDF; the file is
// replaced only when the whole page was written. Returns an empty text, or the message.
std::string WriteSummaryPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale);

// Prints the page on the printer's paper; false when the printer could not begin.
bool PrintSummary(QPrinter& printer, CalcState& state, const ReportInput& input,
                  const ReportLocale& locale);

// "The summary could not be written to the file <path>."
std::string SummaryWriteFailedText(const QString& path);

} // namespace Kolvaro
