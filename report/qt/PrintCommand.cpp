#include "report/qt/PrintCommand.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "calc/ErrorBox.h"
#include "report/PrintReport.h"
#include "report/qt/PainterSurface.h"
#include "report/qt/PdfReport.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

namespace {

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
    // With no printer installed QPrinter quietly turns into a PDF writer without a file name,
    // so the printer is looked up first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat)
        return nullptr;
    printer->setDocName(QStringLiteral("Kolvaro report"));
    return printer;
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
                       CalcWindow& window, const PrintDevices& devices,
                       const ReportLocale& locale) {
    const int answer = window.ShowMessageBox(NoPrinterQuestion, NoPrinterTitle,
                                             MessageBoxCode::YesNo | MessageBoxCode::Question);
    if (answer != MessageBoxCode::AnswerYes)
        return PrintOutcome::NotPrinted;
    const QString path = devices.ChoosePdfFile(parent);
    if (path.isEmpty())
        return PrintOutcome::NotPrinted;
    std::string cause;
    if (PrintReportToPdf(path, state, input, locale, window, &cause) == PdfOutcome::Written)
        return PrintOutcome::SavedAsPdf;
    ShowErrorBox(state, window, PdfWriteFailedText(path, cause));
    return PrintOutcome::PdfFailed;
}

} // namespace

PrintDevices SystemPrintDevices() {
    return {OpenDefaultPrinter, AskPdfFile};
}

PrintOutcome RunPrintCommand(QWidget* parent, const ReportInput& input, CalcState& state,
                             CalcWindow& window, const PrintDevices& devices) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return PrintOutcome::NoMethods;
    }
    const ReportLocale locale = SystemReportLocale();
    if (std::unique_ptr<QPrinter> printer = devices.DefaultPrinter()) {
        PainterSurface surface(*printer);
        PrintReport(surface, state, input, locale, window);
        if (!surface.Failed())
            return PrintOutcome::Printed;
    }
    return SaveAsPdf(parent, input, state, window, devices, locale);
}

} // namespace Kolvaro
