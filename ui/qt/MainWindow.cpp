#include "ui/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include "resources/pictures/Pictures.h"
#include "ui/form/Form1.h"
#include "ui/qt/KeyPreview.h"
#include "ui/qt/LineCanvas.h"
#include "ui/qt/WindowFonts.h"

namespace Kolvaro {
namespace {

TwipsScale ScaleOf(const QScreen* screen) {
    if (screen == nullptr)
        return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

Qt::Alignment AlignmentOf(Alignment align) {
    switch (align) {
    case Alignment::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Form(form), Twips(ScaleOf(QGuiApplication::primaryScreen())) {
    InstallFontSubstitutes();
    setFont(DefaultWindowFont());
    setWindowTitle(Layout::WindowCaption);
    setWindowIcon(WindowIcon());

    ClientArea = new QWidget(this);
    ClientArea->setFixedSize(Twips.X(Layout::ClientWidth), Twips.Y(Layout::ClientHeight));
    setCentralWidget(ClientArea);
    Lines = new LineCanvas(Form, Twips, ClientArea);
    Lines->setGeometry(ClientArea->rect());
    Preview = new KeyPreview(Form, this);

    CreateMenus();
    CreateFields();
    CreateLabels();
    CreateCheckBoxes();
    SetTabOrder();
    FocusConnection = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { FocusWidgetChanged(now); });

    Form.SetView(this);
    RefreshAll();
}

MainWindow::~MainWindow() {
    // Destroying the child widgets moves the focus, after this object has stopped being one.
    disconnect(FocusConnection);
    Form.SetView(nullptr);
}

void MainWindow::CreateMenus() {
    std::map<std::string, QMenu*> menus;
    for (const MenuLayout& item : Layout::Menus()) {
        QAction* action = nullptr;
        if (item.Menu == nullptr) {
            action = menuBar()->addAction(QString::fromUtf8(item.Caption));
        } else {
            QMenu*& menu = menus[item.Menu];
            if (menu == nullptr)
                menu = menuBar()->addMenu(QString::fromUtf8(item.Menu));
            action = menu->addAction(QString::fromUtf8(item.Caption));
        }
        const MenuItem which = item.Item;
        connect(action, &QAction::triggered, this, [this, which] { Form.MenuClick(which); });
        Actions[which] = action;
    }
}

void MainWindow::CreateFields() {
    for (const FieldLayout& layout : Layout::Fields()) {
        auto* field = new QLineEdit(ClientArea);
        field->setGeometry(Twips.Rect(layout.Bounds));
        field->installEventFilter(Preview);
        const ControlId id = layout.Id;
        // Typed, pasted or dropped: every change goes to the view-model's change rule.
        connect(field, &QLineEdit::textChanged, this,
                [this, id](const QString& text) { Form.TextChanged(id, text.toStdString()); });
        Widgets[static_cast<std::size_t>(id)] = field;
    }
}

void MainWindow::CreateLabels() {
    for (const LabelLayout& layout : Layout::Labels()) {
        auto* label = new QLabel(ClientArea);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(Twips.Rect(layout.Bounds));
        label->setAlignment(AlignmentOf(layout.Align));
        label->setWordWrap(layout.WordWrap);
        if (layout.Bold)
            label->setFont(BoldCaptionFont());
        Widgets[static_cast<std::size_t>(layout.Id)] = label;
        LabelLayouts[static_cast<std::size_t>(layout.Id)] = &layout;
    }
}

void MainWindow::CreateCheckBoxes() {
    for (const CheckBoxLayout& layout : Layout::CheckBoxes()) {
        auto* box = new QCheckBox(ClientArea);
        // The style's indicator can be a pixel or two larger than the 195-twip box.
        QRect bounds = Twips.Rect(layout.Bounds);
        bounds.setSize(bounds.size().expandedTo(box->sizeHint()));
        box->setGeometry(bounds);
        box->installEventFilter(Preview);
        const ControlId id = layout.Id;
        connect(box, &QCheckBox::clicked, this,
                [this, id](bool checked) { Form.CheckClicked(id, checked); });
        Widgets[static_cast<std::size_t>(id)] = box;
    }
}

void MainWindow::SetTabOrder() {
    // The controls' ids are their TabIndex values.
    for (ControlId id = Control::Company; id < Control::PrintLogo; ++id)
        QWidget::setTabOrder(Widget(id), Widget(id + 1));
}

void MainWindow::RefreshAll() {
    for (ControlId id = 0; id < Control::Count; ++id)
        ControlChanged(id);
    MenuPrintEnabledChanged();
    MenuViewEnabledChanged();
}

QLineEdit* MainWindow::Field(ControlId id) const {
    return Control::IsField(id) ? static_cast<QLineEdit*>(Widget(id)) : nullptr;
}

QCheckBox* MainWindow::CheckBox(ControlId id) const {
    return Control::IsCheckBox(id) ? static_cast<QCheckBox*>(Widget(id)) : nullptr;
}

QLabel* MainWindow::Label(ControlId id) const {
    return Control::IsLabel(id) ? static_cast<QLabel*>(Widget(id)) : nullptr;
}

QWidget* MainWindow::Widget(ControlId id) const {
    return id >= 0 && id < Control::Count ? Widgets[static_cast<std::size_t>(id)] : nullptr;
}

QAction* MainWindow::Action(MenuItem item) const {
    const auto found = Actions.find(item);
    return found == Actions.end() ? nullptr : found->second;
}

ControlId MainWindow::IdOf(const QWidget* widget) const {
    const auto found = std::find(Widgets.begin(), Widgets.end(), widget);
    return widget != nullptr && found != Widgets.end()
               ? static_cast<ControlId>(found - Widgets.begin())
               : Control::None;
}

void MainWindow::ControlChanged(ControlId id) {
    if (Control::IsLine(id)) {
        Lines->update();
        return;
    }
    QWidget* widget = Widget(id);
    if (widget == nullptr)
        return;
    const QString text = QString::fromStdString(Form.Text(id));
    if (QLineEdit* field = Field(id)) {
        if (field->text() != text) {
            const QSignalBlocker blocker(field); // the view-model has run its change rule
            field->setText(text);
        }
    } else if (QLabel* label = Label(id)) {
        label->setText(text);
        label->setToolTip(QString::fromStdString(Form.StateOf(id).ToolTip));
        FitLabel(label, id);
    } else if (QCheckBox* box = CheckBox(id)) {
        box->setChecked(Form.Checked(id));
    }
    widget->setEnabled(Form.Enabled(id));
    widget->setHidden(!Form.Visible(id));
}

// A one-line caption wider than its label in the substitute font grows about the edge it is
// aligned to, so that its text keeps its place and no digit is cut off.
void MainWindow::FitLabel(QLabel* label, ControlId id) {
    const LabelLayout* layout = LabelLayouts[static_cast<std::size_t>(id)];
    QRect bounds = Twips.Rect(layout->Bounds);
    if (!layout->WordWrap) {
        const int needed =
            QFontMetrics(label->font()).boundingRect(QRect(), 0, label->text()).width();
        const int extra = std::max(0, needed - bounds.width());
        switch (layout->Align) {
        case Alignment::Left:
            bounds.adjust(0, 0, extra, 0);
            break;
        case Alignment::Right:
            bounds.adjust(-extra, 0, 0, 0);
            break;
        case Alignment::Centre:
            bounds.adjust(-(extra + 1) / 2, 0, extra / 2, 0);
            break;
        }
    }
    label->setGeometry(bounds);
}

void MainWindow::FocusChanged() {
    if (QWidget* widget = Widget(Form.Focus()))
        widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::FocusWidgetChanged(QWidget* now) {
    const ControlId id = IdOf(now);
    if (id != Control::None)
        Form.FocusEntered(id);
}

void MainWindow::MenuPrintEnabledChanged() {
    if (QAction* print = Action(MenuItem::Print))
        print->setEnabled(Form.MenuPrintEnabled());
}

void MainWindow::MenuViewEnabledChanged() {
    for (MenuItem item : {MenuItem::Curve, MenuItem::Summary})
        if (QAction* action = Action(item))
            action->setEnabled(Form.MenuViewEnabled());
}

void MainWindow::WindowGeometryChanged() {
    // The outer size includes the frame; without a window manager there is none. The layout
    // below the menu bar is never cut short by a frame taller than the one it was made for.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize layout(Twips.X(Layout::ClientWidth),
                       Twips.Y(Layout::ClientHeight) + menuBar()->sizeHint().height());
    const QSize outer(Twips.X(Form.Width()), Twips.Y(Form.Height()));
    setFixedSize((outer - frame).expandedTo(layout));
    move(Twips.X(Form.Left()), Twips.Y(Form.Top()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Form.Unload();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once shown the frame is known; fit the outer size to it and give the form its focus.
    WindowGeometryChanged();
    FocusChanged();
}

} // namespace Kolvaro
