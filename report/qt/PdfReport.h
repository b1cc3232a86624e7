#pragma once
// The report written to a PDF file instead of a printer.

#include <QString>

#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

class QIODevice;

namespace Kolvaro {

enum class PdfOutcome { Written, NoMethods, WriteFailed };

// Writes the same pages as the printer gets to a US Letter PDF without margins, so that page
// positions are measured from the paper's top-left corner. No box ticked: the error box as
// for the printer, no file. The file is written whole or not at all: into a temporary file
// beside it that replaces it only once written, flushed and closed without error, so a
// failure leaves the previous file (or none) in place. A device or pipe is written directly.
// A failure gives WriteFailed and, when cause is given, the system's text for it there
// ("No space left on device"); no message is shown for it here.
PdfOutcome PrintReportToPdf(const QString& path, CalcState& state, const ReportInput& input,
                            const ReportLocale& locale, CalcWindow& window,
                            std::string* cause = nullptr);

// The same pages written to device, which must be open for writing; a write that the device
// refuses gives WriteFailed and its cause, and nothing is written after it.
PdfOutcome WriteReportPdf(QIODevice& device, CalcState& state, const ReportInput& input,
                          const ReportLocale& locale, CalcWindow& window,
                          std::string* cause = nullptr);

// The message for a PDF file that could not be written, with the cause from PrintReportToPdf.
std::string PdfWriteFailedText(const QString& path, const std::string& cause);

} // namespace Kolvaro
