#include "ui/information/qt/InformationWindowWidget.h"

#include "twips/qt/QtScreenTwips.h"
#include "ui/information/qt/PictureHolder.h"
#include "ui/information/qt/TaskBarHint.h"
#include <QCloseEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

#include "resources/pictures/Pictures.h"

namespace Kolvaro {

namespace {

// Position and size are rounded each on its own.
QRect TwipRect(int left, int top, int width, int height) {
    const TwipsScale scale = PrimaryScreenScale();
    return {scale.X(left), scale.Y(top), scale.X(width), scale.Y(height)};
}

QSize LayoutSize() {
    const TwipsScale scale = PrimaryScreenScale();
    return {scale.X(InformationClientWidth), scale.Y(InformationClientHeight)};
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption that the font would crowd against the button's frame (less than the style's button
// margin on either side) widens the button about its centre; the layout's size otherwise.
QRect FitCaption(const QPushButton& button, QRect bounds) {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + 2 * margin;
    const int extra = std::max(0, needed - bounds.width());
    return bounds.adjusted(-(extra + 1) / 2, 0, extra / 2, 0);
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A fixed frame with title bar and close box only. A tool window has no task-bar entry
// on any platform, and it does not keep the program running once the main window closes.
constexpr Qt::WindowFlags FrameFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

InformationWindowWidget::InformationWindowWidget(const InformationWindowData& layout,
                                                 QWidget* owner)
    : QWidget(owner, FrameFlags) {
    setObjectName(ToQString(layout.Name));
    setWindowTitle(ToQString(layout.Caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(LayoutSize());
    CreatePicture(layout);
    CreateButtons(layout);
    SetIcon(layout);
}

QPushButton* InformationWindowWidget::Button(int index) const {
    return index >= 0 && index < ButtonCount() ? Buttons[static_cast<std::size_t>(index)] : nullptr;
}

void InformationWindowWidget::MoveFrame(const QPoint& topLeft) {
    MovingByProgram = true;
    move(topLeft);
    MovingByProgram = false;
}

void InformationWindowWidget::SetOuterSize(const QSize& outer) {
    OuterSize = outer;
    // The frame is known only once the window manager has framed the window; until then
    // (and without a window manager) it counts as none.
    FittedFrame = FrameSize();
    setFixedSize((OuterSize - FittedFrame).expandedTo(LayoutSize()));
}

QSize InformationWindowWidget::FrameSize() const {
    return frameGeometry().size() - geometry().size();
}

void InformationWindowWidget::CreatePicture(const InformationWindowData& layout) {
    Picture = new PictureHolder(QStringLiteral(":/windows/") + ToQString(layout.PictureFile),
                                layout.PictureNaturalWidth, layout.PictureNaturalHeight, this);
    Picture->setObjectName(QStringLiteral("Image1"));
    Picture->setGeometry(
        TwipRect(layout.PictureLeft, layout.PictureTop, layout.PictureWidth, layout.PictureHeight));
}

void InformationWindowWidget::CreateButtons(const InformationWindowData& layout) {
    for (int i = 0; i < layout.ButtonCount; ++i) {
        const InformationButtonData& data = layout.Buttons[static_cast<std::size_t>(i)];
        auto* button = new QPushButton(ToQString(data.Caption), this);
        button->setObjectName(data.Role == InformationButtonRole::OKButton
                                  ? QStringLiteral("OKButton")
                                  : QStringLiteral("AppendixButton"));
        button->setGeometry(
            FitCaption(*button, TwipRect(data.Left, data.Top, InformationButtonWidth,
                                         InformationButtonHeight)));
        // Neither an Enter (default) nor an Esc (cancel) button: Enter, like Space, presses
        // the focused button only (eventFilter), and Esc does nothing.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        const InformationButtonRole role = data.Role;
        connect(button, &QPushButton::clicked, this, [this, role] { emit ButtonClicked(role); });
        if (!Buttons.empty()) {
            setTabOrder(Buttons.back(), button);
        }
        Buttons.push_back(button);
    }
}

void InformationWindowWidget::SetIcon(const InformationWindowData& layout) {
    if (!layout.HasIcon) {
        // A blank icon, so that the program's icon is not inherited either.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        setWindowIcon(QIcon(blank));
        return;
    }
    setWindowIcon(WindowIcon());
}

void InformationWindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    emit CloseBoxClicked();
}

void InformationWindowWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (OuterSize.isValid()) {
        SetOuterSize(OuterSize);
    }
    // Before the window system maps the window: a window manager drops the hint on hiding.
    KeepOffTaskBar(*this);
}

void InformationWindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window after it is shown, keeping the frame's top-left.
    if (OuterSize.isValid() && isVisible() && FrameSize() != FittedFrame) {
        SetOuterSize(OuterSize);
    }
    if (!MovingByProgram && isVisible()) {
        emit Moved(pos());
    }
}

void InformationWindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OuterSize.isValid() && isVisible() && FrameSize() != FittedFrame) {
        SetOuterSize(OuterSize);
    }
}

bool InformationWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnterKey(event)) {
        for (QPushButton* button : Buttons) {
            if (watched == button) {
                button->click();
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < ButtonCount(); ++i) {
            if (watched == Buttons[static_cast<std::size_t>(i)]) {
                emit ButtonFocused(i);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Kolvaro
