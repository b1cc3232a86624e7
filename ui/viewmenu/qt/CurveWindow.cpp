#include "ui/viewmenu/qt/CurveWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "chart/qt/CurveChartFiles.h"
#include "resources/pictures/Pictures.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"
#include "ui/viewmenu/qt/CurveChartWidget.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {

namespace {
constexpr int CopiedDpi = 150;
}

CurveWindow::CurveWindow(ChooseSaveFile chooseFile,
                         std::function<void(const std::string&)> showError,
                         std::function<std::string(const std::string&)> refusal, QWidget* parent)
    : QWidget(parent, Qt::Window), ChooseFile(std::move(chooseFile)),
      ShowError(std::move(showError)), Refusal(std::move(refusal)) {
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Copy);
    buttons->addWidget(Save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Widget, 1);
    layout->addLayout(buttons);
    Keys = new CommandButtonKeys(*this, {Copy, Save}, Copy);
    Copy->setFocus();
    // No larger than nine tenths of what the screen leaves free, so that on a small screen the
    // whole window and its buttons stay in reach.
    resize(QSize(900, 640).boundedTo(screen()->availableGeometry().size() * 0.9));
}

void CurveWindow::SetChart(Chart::CurveChart chart) {
    Widget->SetChart(std::move(chart));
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
