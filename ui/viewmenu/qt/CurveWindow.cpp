#include "ui/viewmenu/qt/CurveWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "resources/pictures/Pictures.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"
#include "ui/viewmenu/qt/CurveChartWidget.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {

namespace {
constexpr int CopiedDpi = 150;
const QString BandsKey = QStringLiteral("curve/bands"); // the scheme's key: "form", "iso", ...
} // namespace

CurveWindow::CurveWindow(ChooseSaveFile chooseFile,
                         std::function<void(const std::string&)> showError,
                         std::function<std::string(const std::string&)> refusal,
                         const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), ChooseFile(std::move(chooseFile)),
      ShowError(std::move(showError)), Refusal(std::move(refusal)),
      Settings(
          settingsFile.isEmpty()
              ? std::make_unique<QSettings>(QStringLiteral("Kolvaro"), QStringLiteral("Kolvaro"))
              : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {
    SetAccessibleRole(*this, QAccessible::Window);
    setWindowTitle(CurveWindowCaption);
    setWindowIcon(WindowIcon());
    Widget = new CurveChartWidget;
    Copy = new QPushButton(QStringLiteral("&Copy"));
    Save = new QPushButton(QStringLiteral("&Save As\u2026"));
    connect(Copy, &QPushButton::clicked, this, [this] { CopyPicture(); });
    connect(Save, &QPushButton::clicked, this, [this] { SavePictureAs(); });

    // The same two commands on the picture's context menu.
    auto* copyAction = new QAction(QStringLiteral("&Copy Picture"), Widget);
    auto* saveAction = new QAction(QStringLiteral("&Save Picture As\u2026"), Widget);
    connect(copyAction, &QAction::triggered, this, [this] { CopyPicture(); });
    connect(saveAction, &QAction::triggered, this, [this] { SavePictureAs(); });
    Widget->addAction(copyAction);
    Widget->addAction(saveAction);
    Widget->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The class limits of the bands; an unknown or missing setting gives the form's.
    BandsChoice = new QComboBox;
    for (const Chart::BandScheme& scheme : Chart::BandSchemes())
        BandsChoice->addItem(QString::fromUtf8(scheme.Title), QString::fromUtf8(scheme.Key));
    BandsShown = Chart::BandSchemeByKey(Settings->value(BandsKey).toString().toStdString())
                     .value_or(Chart::BandSchemeId::Form);
    BandsChoice->setCurrentIndex(
        BandsChoice->findData(QString::fromUtf8(Chart::BandSchemeOf(BandsShown).Key)));
    connect(BandsChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (const auto id =
                Chart::BandSchemeByKey(BandsChoice->itemData(index).toString().toStdString()))
            SetBands(*id);
    });
    auto* bandsLabel = new QLabel(QStringLiteral("Class &limits:"));
    bandsLabel->setBuddy(BandsChoice);

    // A row of its own under the picture, so that the curve alone sets the least width.
    auto* bands = new QHBoxLayout;
    bands->addWidget(bandsLabel);
    bands->addWidget(BandsChoice);
    bands->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Copy);
    buttons->addWidget(Save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Widget, 1);
    layout->addLayout(bands);
    layout->addLayout(buttons);
    Keys = new CommandButtonKeys(*this, {Copy, Save}, Copy);
    Copy->setFocus();
    // No larger than nine tenths of what the screen leaves free, so that on a small screen the
    // whole window and its buttons stay in reach.
    resize(QSize(900, 640).boundedTo(screen()->availableGeometry().size() * 0.9));
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::SetResults(const CalcState& state, const RunFindings& findings) {
    Results = state;
    Findings = findings;
    HasResults = true;
    Redraw();
}

void CurveWindow::SetBands(Chart::BandSchemeId bands) {
    const int index = BandsChoice->findData(QString::fromUtf8(Chart::BandSchemeOf(bands).Key));
    if (index != BandsChoice->currentIndex()) {
        BandsChoice->setCurrentIndex(index); // comes back here through the box's signal
        return;
    }
    if (bands == BandsShown)
        return;
    BandsShown = bands;
    Settings->setValue(BandsKey, QString::fromUtf8(Chart::BandSchemeOf(bands).Key));
    Settings->sync();
    Redraw();
}

void CurveWindow::Redraw() {
    if (HasResults)
        Widget->SetChart(Chart::BuildCurveChart(Results, Findings, BandsShown));
}

const Chart::CurveChart& CurveWindow::Chart() const {
    return Widget->Chart();
}

void CurveWindow::CopyPicture() {
    const QSize pixels(static_cast<int>(Chart::SavedChartInches.width() * CopiedDpi),
                       static_cast<int>(Chart::SavedChartInches.height() * CopiedDpi));
    QGuiApplication::clipboard()->setImage(Chart::CurveChartImage(Chart(), pixels, CopiedDpi));
}

void CurveWindow::SavePictureAs() {
    const QString path = ChooseFile(this, SavedFile::Curve);
    if (path.isEmpty())
        return;
    const std::filesystem::path file = FilePathOf(path);
    std::string message = Refusal ? Refusal(file.string()) : std::string();
    if (message.empty())
        message = Chart::SaveCurveChart(file, Chart());
    if (!message.empty() && ShowError)
        ShowError(message);
}

void CurveWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Closed)
        Closed();
}

} // namespace Kolvaro
