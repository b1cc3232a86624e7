#pragma once
// The summary page written to a PDF file or sent to a printer.

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <optional>

#include <string>

#include "calc/CalcState.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"
#include "report/qt/PrinterJob.h"
#include "report/qt/PrinterQueue.h"

class QPagedPaintDevice;

namespace Kolvaro {

// Writes the page to a US Letter PDF without margins, as the report's PDF, with
// WriteWholeFile. Returns an empty text, or the message.
std::string WriteSummaryPdf(const std::filesystem::path& path, const CalcState& state,
                            const ReportInput& input, const ReportLocale& locale);

// Sends the page to the queue as one job, on its paper with the origin at its printable area's
// corner, as the report's pages.
PrinterJob PrintSummaryOnPrinter(const PrinterQueue& queue, const CalcState& state,
                                 const ReportInput& input, const ReportLocale& locale);

// Draws the page on a paged device (the window's preview printer); false when it could not
// begin.
bool PrintSummary(QPagedPaintDevice& device, const CalcState& state, const ReportInput& input,
                  const ReportLocale& locale);

// The page as a PDF document in memory on paper of the layout's size; nothing when it could
// not be drawn.
std::optional<QByteArray> RenderSummaryPdf(const QPageLayout& layout, const CalcState& state,
                                           const ReportInput& input, const ReportLocale& locale);

// "The summary could not be written to the file <path>: <cause>."
std::string SummaryWriteFailedText(const std::filesystem::path& path, const std::string& cause);

} // namespace Kolvaro
