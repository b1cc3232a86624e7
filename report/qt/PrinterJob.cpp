#include "report/qt/PrinterJob.h"

#include <optional>

#include "report/qt/CupsLibrary.h"
#include "report/qt/ReportPdf.h"

namespace Kolvaro {

namespace {

// Why the queue did not take the job. The service's answer is read first; the printer is then
// asked for once more, since libcups reports a printer that has gone as a failed connection.
PrinterJob Failure(const CupsCalls& cups, const std::string& printer) {
    PrinterJob job;
    const ipp_status_t status = cups.LastError();
    if (const char* reason = cups.LastErrorString())
        job.Reason = reason;
    // The service's sentence ends with its own full stop; the message adds one.
    while (!job.Reason.empty() && (job.Reason.back() == '.' || job.Reason.back() == ' '))
        job.Reason.pop_back();
    const std::optional<PrinterQueue> now = FindPrinterQueue(printer);
    if (status == IPP_STATUS_ERROR_NOT_FOUND || !now)
        job.Status = PrinterJobStatus::PrinterGone;
    else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS || !now->AcceptingJobs)
        job.Status = PrinterJobStatus::NotAccepted;
    else
        job.Status = PrinterJobStatus::NotSent;
    return job;
}

// Hands the document to the queue as a new job of one PDF document.
// Without the print service's library there is no queue to take it.
PrinterJob SendJob(const std::string& printer, const std::string& title, const QByteArray& pdf) {
    const CupsCalls* const library = Cups();
    if (library == nullptr)
        return {PrinterJobStatus::NotSent, 0, {}};
    const CupsCalls& cups = *library;
    const int id = cups.CreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), 0, nullptr);
    if (id <= 0)
        return Failure(cups, printer);
    const bool written =
        cups.StartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), id, title.c_str(), CUPS_FORMAT_PDF,
                           1) == HTTP_STATUS_CONTINUE &&
        cups.WriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                              static_cast<std::size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The document must be finished even after a failed write, to end the request.
    const ipp_status_t finished = cups.FinishDocument(CUPS_HTTP_DEFAULT, printer.c_str());
    if (!written || finished > IPP_STATUS_OK_CONFLICTING) {
        PrinterJob job = Failure(cups, printer);
        cups.CancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), id, 0);
        return job;
    }
    PrinterJob job;
    job.Status = PrinterJobStatus::Sent;
    job.JobId = id;
    return job;
}

} // namespace

bool JobTaken(const PrinterJob& job) {
    return job.Status == PrinterJobStatus::Sent || job.Status == PrinterJobStatus::Waiting;
}

PrinterJob PrintPdfOnPrinter(const PrinterQueue& queue, const std::string& title,
                             const std::optional<QByteArray>& pdf) {
    if (!queue.AcceptingJobs)
        return {PrinterJobStatus::NotAccepted, 0, {}};
    if (!pdf)
        return {PrinterJobStatus::NotDrawn, 0, {}};
    PrinterJob job = SendJob(queue.Name, title, *pdf);
    if (job.Status == PrinterJobStatus::Sent && queue.Stopped)
        job.Status = PrinterJobStatus::Waiting;
    return job;
}

PrinterJob PrintReportOnPrinter(const PrinterQueue& queue, const std::string& title,
                                CalcState& state, const ReportInput& input,
                                const ReportLocale& locale, CalcWindow& window) {
    if (!queue.AcceptingJobs)
        return {PrinterJobStatus::NotAccepted, 0, {}};
    return PrintPdfOnPrinter(queue, title,
                             RenderReportPdf(queue.PageLayout, state, input, locale, window));
}

std::string PrinterJobText(const std::string& printer, const PrinterJob& job,
                           const std::string& document) {
    switch (job.Status) {
    case PrinterJobStatus::Sent:
        return {};
    case PrinterJobStatus::Waiting:
        return "The printer " + printer + " is stopped; the " + document +
               " waits in its queue as job " + std::to_string(job.JobId) + ".";
    case PrinterJobStatus::NotAccepted:
        return "The printer " + printer + " does not accept jobs.";
    case PrinterJobStatus::PrinterGone:
        return "The printer " + printer + " no longer exists.";
    case PrinterJobStatus::NotDrawn:
        return "The " + document + "'s pages could not be drawn for the printer " + printer + ".";
    case PrinterJobStatus::NotSent:
        break;
    }
    return "The " + document + " could not be sent to the printer " + printer +
           (job.Reason.empty() ? std::string(".") : ": " + job.Reason + ".");
}

} // namespace Kolvaro
