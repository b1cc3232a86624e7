#pragma once
// The window-system services of the main window's logic, on Qt: modal message boxes, the
// beep, the screen size and ending the program.

#include <QPointer>
#include <QWidget>

#include "ui/form/WindowSystem.h"

namespace Kolvaro {

class QtWindowSystem final : public WindowSystem {
public:
    // The window that the message boxes are modal to.
    void SetDialogParent(QWidget* parent) { DialogParent = parent; }

    int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
    void Beep() override;
    TwipsSize ScreenSize() const override;
    void EndProgram() override;

private:
    QPointer<QWidget> DialogParent;
    bool Ending = false; // closing the windows reports their closing back here
};

} // namespace Kolvaro
