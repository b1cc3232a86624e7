#include "ui/viewmenu/qt/CommandButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace Kolvaro {

CommandButtonKeys::CommandButtonKeys(QWidget& window, std::vector<QPushButton*> buttons,
                                     QPushButton* defaultButton)
    : QObject(&window), Window(window), Buttons(std::move(buttons)), Default(defaultButton) {
    // A focused auto-default button takes Enter itself (Space too, as always).
    for (QPushButton* button : Buttons) {
        button->setAutoDefault(true);
        // After the button's command (connected before): a message box that the command showed
        // over the main window leaves the focus there, and the next key would go astray.
        connect(button, &QPushButton::clicked, this, [this] {
            if (Window.isVisible() && !Window.isActiveWindow())
                Window.activateWindow();
        });
    }
    Window.installEventFilter(this);
    // After Qt has moved the focus, and with it a focused button's own default mark.
    connect(qApp, &QApplication::focusChanged, this, [this] { MarkEnterButton(); });
    MarkEnterButton();
}

QPushButton* CommandButtonKeys::EnterButton() const {
    QWidget* focused = Window.focusWidget();
    const auto found = std::find(Buttons.begin(), Buttons.end(), focused);
    return found != Buttons.end() ? *found : Default;
}

void CommandButtonKeys::MarkEnterButton() {
    QPushButton* marked = EnterButton();
    for (QPushButton* button : Buttons)
        button->setDefault(button == marked);
}

bool CommandButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Reaches the window when the focus is on no button (or on one that is disabled).
        if (QPushButton* button = EnterButton(); button != nullptr && button->isEnabled())
            button->click();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        Window.close();
        return true;
    }
    return false;
}

} // namespace Kolvaro
