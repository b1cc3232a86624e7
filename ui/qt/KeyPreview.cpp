#include "ui/qt/KeyPreview.h"

#include <QKeyEvent>

#include "ui/form/Form1.h"

namespace Kolvaro {

KeyPreview::KeyPreview(Form1& form, QObject* parent) : QObject(parent), Form(form) {}

std::vector<int> KeyPreview::CharacterCodes(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {13};
    case Qt::Key_Backspace:
        return {8};
    case Qt::Key_Tab:
        return {9};
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    std::vector<int> codes;
    for (char32_t c : text.toUcs4())
        codes.push_back(static_cast<int>(c));
    return codes;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    bool swallowed = false;
    for (int code : CharacterCodes(key->key(), key->text()))
        swallowed = Form.KeyPress(code) || swallowed;
    return swallowed;
}

} // namespace Kolvaro
