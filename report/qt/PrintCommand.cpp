#include "report/qt/PrintCommand.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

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

QString AskPdfFile(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Save Report as PDF"),
                                     QDir(folder).filePath(QStringLiteral("Kolvaro report.pdf")),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

PrintOutcome SaveAsPdf(QWidget* parent, const ReportInput& input, CalcState& state,
                       CalcWindow& window, const PrintDevices& devices, const ReportLocale& locale,
                       const std::string& question, const std::string& title) {
    const int answer =
        window.ShowMessageBox(question, title, MessageBoxCode::YesNo | MessageBoxCode::Question);
    if (answer != MessageBoxCode::AnswerYes)
        return PrintOutcome::NotPrinted;
    const QString path = devices.ChoosePdfFile(parent);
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

PrintDevices SystemPrintDevices() {
    return {DefaultPrinterQueue, AskPdfFile};
}

PrintOutcome RunPrintCommand(QWidget* parent, const ReportInput& input, CalcState& state,
                             CalcWindow& window, const PrintDevices& devices) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PrintOutcome::NoMethods;
    }
    const ReportLocale locale = SystemReportLocale();
    const std::optional<PrinterQueue> printer = devices.DefaultPrinter();
    if (!printer)
        return SaveAsPdf(parent, input, state, window, devices, locale, NoPrinterQuestion,
                         NoPrinterTitle);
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
    return SaveAsPdf(parent, input, state, window, devices, locale, text + PrinterFailedQuestion,
                     PrinterFailedTitle);
}

} // namespace Kolvaro
