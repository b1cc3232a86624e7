#include "ui/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include "resources/pictures/Pictures.h"
#include "twips/qt/QtScreenTwips.h"
#include "ui/fonts/qt/WindowFonts.h"
#include "ui/form/Form1.h"
#include "ui/qt/KeyPreview.h"
#include "ui/qt/LineCanvas.h"
#include "ui/qt/SampleFileDrop.h"
#include "ui/qt/TablePaste.h"
#include "ui/qt/WaterTemperatureDialog.h"

namespace Kolvaro {
namespace {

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
      Form(form), Twips(PrimaryScreenScale()) {
    InstallFontSubstitutes();
    setFont(DefaultWindowFont());
    setWindowTitle(Layout::WindowCaption);
    setAcceptDrops(true);

    ClientArea = new QWidget(this);
    ClientArea->setFixedSize(Twips.X(Layout::ClientWidth), Twips.Y(Layout::ClientHeight));
    setCentralWidget(ClientArea);
    Lines = new LineCanvas(Form, Twips, ClientArea);
    Lines->setGeometry(ClientArea->rect());
    Preview = new KeyPreview(Form, this);
    Paste = new TablePaste(Form, this);
    Drop = new SampleFileDrop(
        [this](const QString& path) { Form.OpenSampleFile(QFile::encodeName(path).toStdString()); },
        this);
    installEventFilter(Drop);

    CreateFields();
    CreateLabels();
    CreateCheckBoxes();
    // Not a control of the form: hidden unless a run at a given temperature is shown.
    WaterCaption = new QLabel(ClientArea);
    WaterCaption->setTextFormat(Qt::PlainText);
    WaterCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    WaterCaption->setGeometry(Twips.Rect(Layout::WaterCaptionBounds));
    WaterCaption->hide();
    SetTabOrder();
    FocusConnection = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { FocusWidgetChanged(now); });

    Form.SetView(this);
    Form.SetWaterTemperatureDialog(
        [this](const std::string& current) { return AskWaterTemperature(this, current); });
    // Every caption measured and placed before any text is set: setting a text is the first
    // call to the accessibility bridge, whose first use waits for the session bus.
    for (ControlId id = 0; id < Control::Count; ++id)
        if (QLabel* label = Label(id))
            FitLabel(label, id, QString::fromStdString(Form.Text(id)));
    // After the fields and captions: the program's start draws the icon meanwhile.
    setWindowIcon(WindowIcon());
    RefreshControls();
    // The menu bar waits for the session bus (it looks for a global menu bar): made last, while
    // the bus connects.
    CreateMenus();
    menuBar()->installEventFilter(this);
    RefreshMenus();
}

MainWindow::~MainWindow() {
    // Destroying the child widgets moves the focus, after this object has stopped being one.
    disconnect(FocusConnection);
    Form.SetView(nullptr);
    Form.SetWaterTemperatureDialog({});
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
            if (item.SeparatorBefore)
                menu->addSeparator();
            action = menu->addAction(QString::fromUtf8(item.Caption));
        }
        if (item.Shortcut != nullptr)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.Shortcut)));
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
        field->installEventFilter(Drop);
        const ControlId id = layout.Id;
        if (Control::IsCalculationInput(id))
            Paste->Watch(field, id); // after the preview, so it sees the paste keys first
        // Typed, pasted or dropped: every change goes to the view-model's change rule.
        connect(field, &QLineEdit::textChanged, this,
                [this, id](const QString& text) { Form.TextChanged(id, text.toStdString()); });
        Widgets[static_cast<std::size_t>(id)] = field;
    }
}

void MainWindow::CreateLabels() {
    const QFont bold = BoldCaptionFont(); // one font shared by every bold caption
    for (const LabelLayout& layout : Layout::Labels()) {
        auto* label = new QLabel(ClientArea);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(Twips.Rect(layout.Bounds));
        label->setAlignment(AlignmentOf(layout.Align));
        label->setWordWrap(layout.WordWrap);
        if (layout.Bold)
            label->setFont(bold);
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

void MainWindow::RefreshControls() {
    for (ControlId id = 0; id < Control::Count; ++id)
        ControlChanged(id);
    WaterCaptionChanged();
    PanDiameterChanged();
}

void MainWindow::RefreshMenus() {
    MenuPrintEnabledChanged();
    MenuViewEnabledChanged();
    MenuSamplesEnabledChanged();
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
        FitLabel(label, id, text);
    } else if (QCheckBox* box = CheckBox(id)) {
        box->setChecked(Form.Checked(id));
    }
    widget->setEnabled(Form.Enabled(id));
    widget->setHidden(!Form.Visible(id));
    UpdateAccessibleName(id);
}

// Screen readers name a field or check box by the caption that a sighted user reads beside
// it: its label without the colon, the column heading and row number in the sieve table, the
// method's name for a print box.
QString MainWindow::AccessibleNameOf(ControlId id) const {
    static const std::map<ControlId, ControlId> captions = {
        {Control::Company, Control::CompanyLabel},
        {Control::Address, Control::AddressLabel},
        {Control::SampleID, Control::SampleIDLabel},
        {Control::SampleInterval, Control::Label1},
        {Control::SampleDate, Control::SampleDateLabel},
        {Control::Porosity, Control::PorosityLabel},
        {Control::CompactionHazen, Control::CompactionHazenLabel},
        {Control::CompactionUma, Control::Label2},
        {Control::PrintLogo, Control::PrintLogoCaption},
    };
    auto captionText = [this](ControlId label) {
        QString text = QString::fromStdString(Form.Text(label)).trimmed();
        if (text.endsWith(u':'))
            text.chop(1);
        return text;
    };
    if (const auto found = captions.find(id); found != captions.end())
        return captionText(found->second);
    for (int row = 0; row < MaxSieveRows; ++row) {
        const QString number = QString::number(row + 1);
        if (id == Control::Percent(row))
            return captionText(Control::PercentLabel) + ", row " + number;
        if (id == Control::Dia(row))
            return captionText(Control::DiaLabel) + ", row " + number;
    }
    for (int method = 1; method <= MethodCount; ++method)
        if (id == Control::PrintChk(method))
            return "Print " + QString::fromStdString(Form.State().Methods.Method(method).Name);
    return {};
}

void MainWindow::UpdateAccessibleName(ControlId id) {
    if (!Control::IsField(id) && !Control::IsCheckBox(id))
        return;
    const QString name = AccessibleNameOf(id);
    if (QWidget* widget = Widget(id); widget != nullptr && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// A one-line caption wider than its label in the substitute font grows about the edge it is
// aligned to, so that its text keeps its place and no digit is cut off.
void MainWindow::FitLabel(QLabel* label, ControlId id, const QString& text) {
    FittedCaption& fitted = Fitted[static_cast<std::size_t>(id)];
    if (fitted.Fitted && fitted.Text == text && fitted.Font == label->font())
        return; // measured for this text and font already, and nothing else moves a label
    fitted = {true, text, label->font()};
    const LabelLayout* layout = LabelLayouts[static_cast<std::size_t>(id)];
    QRect bounds = Twips.Rect(layout->Bounds);
    if (!layout->WordWrap) {
        const int needed = QFontMetrics(label->font()).boundingRect(QRect(), 0, text).width();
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
    for (MenuItem item : {MenuItem::Print, MenuItem::SaveReportPdf})
        if (QAction* action = Action(item))
            action->setEnabled(Form.MenuPrintEnabled());
}

void MainWindow::TitleChanged() {
    // "[*]" in a title is Qt's placeholder for the modified mark; a file name may hold it.
    setWindowTitle(QString::fromStdString(Form.WindowTitle())
                       .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void MainWindow::WaterCaptionChanged() {
    const QString caption = QString::fromStdString(Form.WaterCaptionText());
    WaterCaption->setText(caption);
    WaterCaption->setHidden(caption.isEmpty());
}

// Not a control of the form either: made when a sample of masses retained first needs it, so
// that the window of % finer samples, screen readers' view of it included, is as it was; after
// the form's controls in the tab order.
void MainWindow::CreatePanDiameter() {
    PanLabel = new QLabel(QString::fromUtf8(Layout::PanDiameterCaption), ClientArea);
    PanLabel->setTextFormat(Qt::PlainText);
    PanLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PanLabel->setFont(BoldCaptionFont());
    PanLabel->setGeometry(Twips.Rect(Layout::PanDiameterLabelBounds));
    PanField = new QLineEdit(ClientArea);
    PanField->setGeometry(Twips.Rect(Layout::PanDiameterFieldBounds));
    PanField->setAccessibleName(QStringLiteral("Pan Diameter (mm)"));
    PanField->installEventFilter(Drop);
    PanLabel->setBuddy(PanField);
    connect(PanField, &QLineEdit::textChanged, this,
            [this](const QString& text) { Form.SetPanDiameter(text.toStdString()); });
}

void MainWindow::PanDiameterChanged() {
    const bool shown = Form.PanDiameterShown();
    if (PanField == nullptr && !shown)
        return;
    if (PanField == nullptr)
        CreatePanDiameter();
    const QString text = QString::fromStdString(Form.PanDiameterText());
    if (PanField->text() != text) {
        const QSignalBlocker blocker(PanField); // the view-model holds it already
        PanField->setText(text);
    }
    const QString assumed = QString::fromStdString(Form.PanDiameterAssumedText());
    PanField->setPlaceholderText(assumed);
    PanField->setToolTip(shown ? "The diameter of the pan's 0 % row; empty: half the finest "
                                 "sieve, " +
                                     assumed + " mm, assumed"
                               : QString());
    PanLabel->setHidden(!shown);
    PanField->setHidden(!shown);
}

void MainWindow::MenuViewEnabledChanged() {
    for (MenuItem item : {MenuItem::Curve, MenuItem::Summary, MenuItem::AllMethods})
        if (QAction* action = Action(item))
            action->setEnabled(Form.MenuViewEnabled());
}

void MainWindow::MenuSamplesEnabledChanged() {
    if (QAction* action = Action(MenuItem::Samples))
        action->setEnabled(Form.MenuSamplesEnabled());
}

void MainWindow::WindowGeometryChanged() {
    FitOuterSize();
    move(Twips.X(Form.Left()), Twips.Y(Form.Top()));
}

// The outer size includes the frame; without a window manager there is none. The layout
// below the menu bar is never cut short by a frame taller than the one it was made for.
void MainWindow::FitOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    FittedFrame = frame;
    const QSize layout(Twips.X(Layout::ClientWidth),
                       Twips.Y(Layout::ClientHeight) + menuBar()->sizeHint().height());
    const QSize outer(Twips.X(Form.Width()), Twips.Y(Form.Height()));
    setFixedSize((outer - frame).expandedTo(layout));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The save-changes question may keep the window open.
    if (Form.Unload())
        event->accept();
    else
        event->ignore();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager frames the window only after it is shown, keeping the frame's top-left
    // where it was placed; the outer size is fitted to that frame once it is known.
    if (isVisible() && frameGeometry().size() - geometry().size() != FittedFrame)
        FitOuterSize();
}

// Leaving the menu bar with Esc gives the keyboard back to the control that had it. Qt keeps
// the focus on the menu bar when a menu was opened with its access key while the bar was
// already in keyboard mode (Alt+F, Esc, Alt+H, Esc, Esc), and typing would then be lost.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::KeyPress) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (menuBar()->hasFocus() && menuBar()->activeAction() == nullptr)
                    FocusChanged();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once shown the frame is known; fit the outer size to it and give the form its focus.
    WindowGeometryChanged();
    FocusChanged();
}

} // namespace Kolvaro
