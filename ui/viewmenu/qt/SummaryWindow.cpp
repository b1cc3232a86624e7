#include "ui/viewmenu/qt/SummaryWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <vector>

#include "calc/ErrorBox.h"
#include "report/qt/LetterPage.h"
#include "report/qt/PrintCommand.h"
#include "report/qt/PrinterJob.h"
#include "report/qt/SystemReportLocale.h"
#include "report/summary/qt/SummaryDocument.h"
#include "resources/pictures/Pictures.h"
#include "ui/form/Form1.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {

SummaryWindow::SummaryWindow(Form1& form, ChooseSaveFile chooseFile, PrintDevices devices,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), Form(form), ChooseFile(std::move(chooseFile)),
      Devices(std::move(devices)) {
    SetAccessibleRole(*this, QAccessible::Window);
    setWindowTitle(SummaryWindowCaption);
    setWindowIcon(WindowIcon());
    // The page as the PDF gets it: US Letter without margins.
    PreviewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PreviewPrinter->setOutputFormat(QPrinter::PdfFormat);
    PreviewPrinter->setPageLayout(LetterPageLayout());
    Page = new QPrintPreviewWidget(PreviewPrinter.get());
    // Both pages side by side (the ten methods, then the further ones), fitted together.
    Page->setViewMode(QPrintPreviewWidget::AllPagesView);
    Page->setZoomMode(QPrintPreviewWidget::FitInView);
    // One picture to a screen reader, named, and out of the way of Tab: the pages always fit
    // the window, so there is nothing to scroll.
    SetAccessibleRole(*Page, QAccessible::Graphic, AccessibleChildren::Hidden);
    Page->setAccessibleName(QStringLiteral("Summary pages"));
    Page->setAccessibleDescription(
        QStringLiteral("The summary as Print and Save as PDF write it: the ten methods, then "
                       "the further methods from the literature"));
    Page->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : Page->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
    connect(Page, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        PrintSummary(*printer, Form.State(), SummaryInput(), SystemReportLocale());
    });

    PrintPage = new QPushButton(QStringLiteral("&Print"));
    Save = new QPushButton(QStringLiteral("Save as P&DF\u2026"));
    connect(PrintPage, &QPushButton::clicked, this, [this] { Print(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
    // The second K column beside cm/s: m/d unless the user chooses another.
    SecondUnit = new QButtonGroup(this);
    auto* unitLabel = new QLabel(QStringLiteral("Second unit of K:"));
    std::vector<QRadioButton*> unitButtons;
    for (std::size_t i = 0; i < SummaryUnits.size(); ++i) {
        auto* button =
            new QRadioButton(QString::fromUtf8(ConductivityUnitName(SummaryUnits[i]).data()));
        button->setChecked(i == 0);
        SecondUnit->addButton(button, static_cast<int>(i));
        unitButtons.push_back(button);
    }
    connect(SecondUnit, &QButtonGroup::idClicked, this, [this] { Refresh(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(unitLabel);
    for (QRadioButton* button : unitButtons)
        buttons->addWidget(button);
    // Off: the headline mean is over the ten methods of the form, as ever.
    MeanOverAll = new QCheckBox(QStringLiteral("Mean over &all twenty methods"));
    MeanOverAll->setAccessibleDescription(
        QStringLiteral("The headline mean counts the further methods within their stated "
                       "ranges too, not only the ten of the form"));
    connect(MeanOverAll, &QCheckBox::toggled, this, [this] { Refresh(); });
    buttons->addWidget(MeanOverAll);
    buttons->addStretch();
    buttons->addWidget(PrintPage);
    buttons->addWidget(Save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Page, 1);
    layout->addLayout(buttons);
    // Save as PDF… by default: it asks for a file name before it does anything.
    Keys = new CommandButtonKeys(*this, {PrintPage, Save}, Save);
    Save->setFocus();
    // No larger than nine tenths of what the screen leaves free, so that on a small screen the
    // whole window and its buttons stay in reach.
    resize(QSize(1200, 860).boundedTo(screen()->availableGeometry().size() * 0.9));
}

SummaryWindow::~SummaryWindow() = default;

MeanSet SummaryWindow::MeanOver() const {
    return MeanOverAll->isChecked() ? MeanSet::All : MeanSet::Ten;
}

ConductivityUnit SummaryWindow::ChosenUnit() const {
    const int index = SecondUnit->checkedId();
    return index >= 0 && index < static_cast<int>(SummaryUnits.size())
               ? SummaryUnits[static_cast<std::size_t>(index)]
               : ConductivityUnit::MetresPerDay;
}

ReportInput SummaryWindow::SummaryInput() const {
    ReportInput input = Form.MakeReportInput();
    input.SummaryUnit = ChosenUnit();
    input.MeanOver = MeanOver();
    return input;
}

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
        PrintSummaryOnPrinter(*printer, Form.State(), SummaryInput(), SystemReportLocale());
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
    const QString path = ChooseFile(this, SavedFile::SummaryPdf);
    if (path.isEmpty())
        return SummaryOutcome::NotDone;
    const std::filesystem::path file = FilePathOf(path);
    std::string message = Form.SampleOverwriteText("summary", file.string());
    if (message.empty())
        message = WriteSummaryPdf(file, Form.State(), SummaryInput(), SystemReportLocale());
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
