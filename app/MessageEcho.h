#pragma once
// A window system that also writes each message box's text to standard error while its echo is
// on: the problem of the file named on the command line then reaches the shell or the launcher
// that named it, and not only the box on the screen.

#include <string>

#include "ui/form/WindowSystem.h"

namespace Kolvaro {

class MessageEcho final : public WindowSystem {
public:
    explicit MessageEcho(WindowSystem& system) : System(system) {}

    void SetEchoing(bool echoing) { Echoing = echoing; }

    int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
    void Beep() override { System.Beep(); }
    TwipsSize ScreenSize() const override { return System.ScreenSize(); }
    void EndProgram() override { System.EndProgram(); }

private:
    WindowSystem& System;
    bool Echoing = false;
};

} // namespace Kolvaro
