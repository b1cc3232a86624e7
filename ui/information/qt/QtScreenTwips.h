#pragma once
// Screen size and twip conversions from the window system's primary screen.

#include "ui/information/ScreenTwips.h"

namespace Kolvaro {

class QtScreenTwips : public ScreenTwips {
public:
    // The whole primary screen (not only its free work area), twips.
    TwipSize ScreenSize() const override;
};

// Twips per screen pixel at the primary screen's logical resolution (15 at 96 dpi).
double TwipsPerPixel();
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

} // namespace Kolvaro
