#pragma once
// What the main window's logic needs of the window system beyond its controls: the modal
// message box, the beep, the screen size and ending the program.

#include <string>

#include "twips/Twips.h"

namespace Kolvaro {

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A modal message box. style and the answer use the codes of MessageBoxCode
    // (calc/CalcWindow.h); text may hold CR LF line breaks.
    virtual int ShowMessageBox(const std::string& text, const std::string& title, int style) = 0;
    virtual void Beep() = 0;
    virtual TwipsSize ScreenSize() const = 0; // the whole screen
    // Closes every window of the program and ends it; nothing is asked or saved.
    virtual void EndProgram() = 0;
};

} // namespace Kolvaro
