#include "ui/viewmenu/qt/SummaryWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "calc/ErrorBox.h"
#include "report/qt/PrintCommand.h"
#include "report/qt/PrinterJob.h"
#include "report/qt/SystemReportLocale.h"
#include "report/summary/qt/SummaryDocument.h"
#include "resources/pictures/Pictures.h"
#include "ui/form/Form1.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {

SummaryWindow::SummaryWindow(Form1& form, ChooseSaveFile chooseFile, PrintDevices devices,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), Form(form), ChooseFile(std::move(chooseFile)),
      Devices(std::move(devices)) {
    setWindowTitle(SummaryWindowCaption);
    setWindowIcon(WindowIcon());
    // The page as the PDF gets it: US Letter without margins.
    PreviewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PreviewPrinter->setOutputFormat(QPrinter::PdfFormat);
    PreviewPrinter->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    Page = new QPrintPreviewWidget(PreviewPrinter.get(), this);
    Page->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(Page, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        PrintSummary(*printer, Form.State(), Form.MakeReportInput(), SystemReportLocale());
    });

    PrintPage = new QPushButton(QStringLiteral("&Print"), this);
    Save = new QPushButton(QStringLiteral("Save as P&DF\u2026"), this);
    connect(PrintPage, &QPushButton::clicked, this, [this] { Print(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintPage);
    buttons->addWidget(Save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Page, 1);
    layout->addLayout(buttons);
    // No larger than nine tenths of what the screen leaves free, so that on a small screen the
    // whole window and its buttons stay in reach.
    resize(QSize(640, 860).boundedTo(screen()->availableGeometry().size() * 0.9));
}

SummaryWindow::~SummaryWindow() = default;

void SummaryWindow::Refresh() {
    Page->updatePreview();
}

SummaryOutcome SummaryWindow::Print() {
    const std::optional<PrinterQueue> printer =
        Devices.DefaultPrinter ? Devices.DefaultPrinter() : std::nullopt;
    if (!printer) {
        const int answer = Form.ShowMessageBox(NoPrinterSummaryQuestion, NoPrinterTitle,
                                               MessageBoxCode::YesNo | MessageBoxCode::Question);
        return answer == MessageBoxCode::AnswerYes ? SaveAsPdf() : SummaryOutcome::NotDone;
    }
    const PrinterJob job =
        PrintSummaryOnPrinter(*printer, Form.State(), Form.MakeReportInput(), SystemReportLocale());
    if (job.Status == PrinterJobStatus::Sent)
        return SummaryOutcome::Printed;
    // As File > Print: a stopped printer keeps the job; one that did not take it is named, and
    // the PDF is offered instead.
    const std::string text = PrinterJobText(printer->Name, job, "summary");
    if (job.Status == PrinterJobStatus::Waiting) {
        Form.ShowMessageBox(text + PrinterStoppedNote, PrinterStoppedTitle,
                            MessageBoxCode::OkOnly | MessageBoxCode::Exclamation);
        return SummaryOutcome::Printed;
    }
    const int answer = Form.ShowMessageBox(text + SummaryPrinterFailedQuestion, PrinterFailedTitle,
                                           MessageBoxCode::YesNo | MessageBoxCode::Question);
    return answer == MessageBoxCode::AnswerYes ? SaveAsPdf() : SummaryOutcome::NotDone;
}

SummaryOutcome SummaryWindow::SaveAsPdf() {
    const QString path = ChooseFile(this, QStringLiteral("Save Summary as PDF"),
                                    QStringLiteral("Kolvaro summary.pdf"), SummaryFileFilters);
    if (path.isEmpty())
        return SummaryOutcome::NotDone;
    const std::filesystem::path file = FilePathOf(path);
    std::string message = Form.SampleOverwriteText("summary", file.string());
    if (message.empty())
        message = WriteSummaryPdf(file, Form.State(), Form.MakeReportInput(), SystemReportLocale());
    if (message.empty())
        return SummaryOutcome::SavedAsPdf;
    ShowError(message);
    return SummaryOutcome::Failed;
}

void SummaryWindow::ShowError(const std::string& message) {
    ShowErrorBox(Form.State(), Form, message);
}

void SummaryWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Closed)
        Closed();
}

} // namespace Kolvaro
