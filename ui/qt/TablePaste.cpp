#include "ui/qt/TablePaste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

#include "ui/form/Form1.h"

namespace Kolvaro {

TablePaste::TablePaste(Form1& form, QObject* parent) : QObject(parent), Form(form) {}

void TablePaste::Watch(QLineEdit* field, ControlId id) {
    Fields[field] = id;
    field->installEventFilter(this);
}

void TablePaste::PasteInto(QLineEdit& field, QClipboard::Mode mode) {
    const auto found = Fields.find(&field);
    if (found == Fields.end() || field.isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const std::optional<std::string> insert = Form.Paste(found->second, text.toStdString());
    if (insert && !insert->empty())
        field.insert(QString::fromStdString(*insert)); // its change reaches the view-model
}

// Named "edit-paste" from Qt 6.5 on; before, known by the paste keys after its text.
bool TablePaste::IsPasteAction(const QAction& action) {
    if (action.objectName() == QStringLiteral("edit-paste"))
        return true;
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return !keys.isEmpty() && action.text().endsWith(QLatin1Char('\t') + keys);
}

// The field's own menu, whose Paste takes the view-model's route.
void TablePaste::ShowContextMenu(QLineEdit& field, const QContextMenuEvent& event) {
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(*action))
            continue;
        action->disconnect();
        connect(action, &QAction::triggered, this,
                [this, &field] { PasteInto(field, QClipboard::Clipboard); });
    }
    menu->exec(event.globalPos());
}

bool TablePaste::eventFilter(QObject* watched, QEvent* event) {
    const auto found = Fields.find(watched);
    if (found == Fields.end())
        return QObject::eventFilter(watched, event);
    auto& field = *static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        PasteInto(field, QClipboard::Clipboard);
        return true;
    case QEvent::ShortcutOverride:
        // The paste keys belong to the field, not to a menu shortcut.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            event->accept();
        return false;
    case QEvent::MouseButtonRelease:
        // The field has put its cursor where the middle button was pressed.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        field.deselect();
        PasteInto(field, QClipboard::Selection);
        return true;
    case QEvent::ContextMenu:
        ShowContextMenu(field, *static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

} // namespace Kolvaro
