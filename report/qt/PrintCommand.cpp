#include "report/qt/PrintCommand.h"

#include "calc/ErrorBox.h"
#include "report/PrintReport.h"
#include "report/qt/PdfReport.h"
#include "report/qt/PrinterJob.h"
#include "report/qt/SystemReportLocale.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {

namespace {

std::optional<PrinterQueue> DefaultPrinterQueue() {
    return FindPrinterQueue();
}

PrintOutcome SaveAsPdf(const ReportInput& input, CalcState& state, CalcWindow& window,
                       const PrintDevices& devices, const ReportLocale& locale,
                       const std::string& question, const std::string& title) {
    const int answer =
        window.ShowMessageBox(question, title, MessageBoxCode::YesNo | MessageBoxCode::Question);
    if (answer != MessageBoxCode::AnswerYes)
        return PrintOutcome::NotPrinted;
    const QString path = devices.ChoosePdfFile ? devices.ChoosePdfFile() : QString();
    if (path.isEmpty())
        return PrintOutcome::NotPrinted;
    std::string cause;
    const std::filesystem::path file = FilePathOf(path);
    if (PrintReportToPdf(file, state, input, locale, window, &cause) == PdfOutcome::Written)
        return PrintOutcome::SavedAsPdf;
    ShowErrorBox(state, window, PdfWriteFailedText(file, cause));
    return PrintOutcome::PdfFailed;
}

} // namespace

PrintDevices SystemPrintDevices(std::function<QString()> choosePdfFile) {
    return {DefaultPrinterQueue, std::move(choosePdfFile)};
}

PrintOutcome RunPrintCommand(const ReportInput& input, CalcState& state, CalcWindow& window,
                             const PrintDevices& devices) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PrintOutcome::NoMethods;
    }
    const ReportLocale locale = SystemReportLocale();
    const std::optional<PrinterQueue> printer = devices.DefaultPrinter();
    if (!printer)
        return SaveAsPdf(input, state, window, devices, locale, NoPrinterQuestion, NoPrinterTitle);
    const PrinterJob job =
        PrintReportOnPrinter(*printer, "Kolvaro report", state, input, locale, window);
    const std::string text = PrinterJobText(printer->Name, job);
    if (job.Status == PrinterJobStatus::Sent)
        return PrintOutcome::Printed;
    if (job.Status == PrinterJobStatus::Waiting) {
        window.ShowMessageBox(text + PrinterStoppedNote, PrinterStoppedTitle,
                              MessageBoxCode::OkOnly | MessageBoxCode::Exclamation);
        state.MessageText = text + PrinterStoppedNote;
        return PrintOutcome::WaitingInQueue;
    }
    return SaveAsPdf(input, state, window, devices, locale, text + PrinterFailedQuestion,
                     PrinterFailedTitle);
}

} // namespace Kolvaro
