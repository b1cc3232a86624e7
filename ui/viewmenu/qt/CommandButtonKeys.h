#pragma once
// The keyboard of a window with a row of command buttons, as in a dialog: Enter (Return or the
// keypad's Enter) presses the focused button, or the window's default button when the focus
// is elsewhere; Esc closes the window. The button that Enter would press is the one drawn as
// the default: the focused button, else the default one. After a button's command the window
// has the keyboard again.

#include <QObject>

#include <vector>

class QPushButton;
class QWidget;

namespace Kolvaro {

class CommandButtonKeys final : public QObject {
public:
    // Lives as long as window; defaultButton is one of buttons. Make it once the buttons'
    // commands are connected.
    CommandButtonKeys(QWidget& window, std::vector<QPushButton*> buttons,
                      QPushButton* defaultButton);

    // The button that Enter presses now.
    QPushButton* EnterButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkEnterButton();

    QWidget& Window;
    std::vector<QPushButton*> Buttons;
    QPushButton* Default;
};

} // namespace Kolvaro
