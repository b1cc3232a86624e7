#pragma once
// The size of the whole screen in twips, as the window system reports it.

#include "twips/Twips.h"

namespace Kolvaro {

class ScreenTwips {
public:
    virtual ~ScreenTwips() = default;
    virtual TwipsSize ScreenSize() const = 0; // the whole screen, not only its work area
};

} // namespace Kolvaro
