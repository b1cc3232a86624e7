#include "ui/qt/TablePaste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/form/Form1.h"

namespace Kolvaro {

TablePaste::TablePaste(Form1& form, QObject* parent) : QObject(parent), Form(form) {}

void TablePaste::Watch(QLineEdit* field, ControlId id) {
    Fields[field] = id;
    field->installEventFilter(this);
}

bool TablePaste::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QObject::eventFilter(watched, event);
    const auto found = Fields.find(watched);
    if (found == Fields.end())
        return false;
    const QString text = QGuiApplication::clipboard()->text();
    return Form.PasteTable(found->second, text.toStdString());
}

} // namespace Kolvaro
