#pragma once
// The load step's placement of a window, shared by the main window and the information
// windows so that on the same screen each opens exactly over the other.

#include "twips/Twips.h"

namespace Kolvaro {

struct TwipsPoint {
    int Left = 0; // twips
    int Top = 0;  // twips
};

// Top = screen height / 2 - window height / 2, Left = screen width / 2 - window width / 2,
// each rounded to the nearest twip (half a twip away from zero). Nothing keeps the window on
// the screen: on a screen smaller than the window, top or left is negative.
TwipsPoint CentreOnScreen(TwipsSize screen, TwipsSize window);

} // namespace Kolvaro
