#include "twips/CentreOnScreen.h"

#include <cmath>

namespace Kolvaro {
namespace {

int CentredStart(int screenExtent, int windowExtent) {
    return static_cast<int>(std::lround(screenExtent / 2.0 - windowExtent / 2.0));
}

} // namespace

TwipsPoint CentreOnScreen(TwipsSize screen, TwipsSize window) {
    TwipsPoint origin;
    origin.Top = CentredStart(screen.Height, window.Height);
    origin.Left = CentredStart(screen.Width, window.Width);
    return origin;
}

} // namespace Kolvaro
