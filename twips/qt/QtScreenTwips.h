#pragma once
// The screen in twips on Qt: its size and the pixel scale at its logical resolution.

#include "twips/ScreenTwips.h"
#include "twips/qt/TwipsScale.h"

class QScreen;

namespace Kolvaro {

// The scale of screen, 96 dots per inch when there is none (15 twips per pixel).
TwipsScale ScaleOf(const QScreen* screen);
TwipsScale PrimaryScreenScale();

// The whole of screen (not only its free work area), twips; 0 x 0 when there is none.
TwipsSize ScreenSizeOf(const QScreen* screen);

// The whole primary screen, as the information windows' load step centres on it.
class QtScreenTwips final : public ScreenTwips {
public:
    TwipsSize ScreenSize() const override;
};

} // namespace Kolvaro
