#pragma once
// The report sent to a print queue as one job, and what became of it.

#include <QByteArray>

#include <optional>
#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"
#include "report/qt/PrinterQueue.h"

namespace Kolvaro {

enum class PrinterJobStatus {
    Sent,        // the queue took the job
    Waiting,     // taken, but the printer is stopped: the job waits in its queue
    NotAccepted, // the queue does not accept jobs
    PrinterGone, // the printer no longer exists
    NotSent,     // the job could not be handed over; Reason says why
    NotDrawn,    // the pages could not be drawn
};

struct PrinterJob {
    PrinterJobStatus Status = PrinterJobStatus::NotSent;
    int JobId = 0;      // the queue's number for the job, when it took it
    std::string Reason; // the print service's own words, for NotSent
};

// True when the queue took the job (Sent or Waiting).
bool JobTaken(const PrinterJob& job);

// Draws the ticked methods' pages (PrintReport; at least one must be ticked) on the queue's
// paper, origin at the printable area's top-left corner, and sends them as one PDF job with
// the title. Sets state.SavedReportY.
PrinterJob PrintReportOnPrinter(const PrinterQueue& queue, const std::string& title,
                                CalcState& state, const ReportInput& input,
                                const ReportLocale& locale, CalcWindow& window);

// Sends a document drawn for the queue's paper (nothing: it could not be drawn) as one job
// with the title.
PrinterJob PrintPdfOnPrinter(const PrinterQueue& queue, const std::string& title,
                             const std::optional<QByteArray>& pdf);

// What became of a job on the named printer, one or two sentences; empty for Sent. document
// names what was printed: "report" or "summary".
std::string PrinterJobText(const std::string& printer, const PrinterJob& job,
                           const std::string& document = "report");

} // namespace Kolvaro
