#pragma once
// The size of the whole screen in twips, as the window system reports it.

namespace Kolvaro {

struct TwipSize {
    int Width = 0;  // twips
    int Height = 0; // twips
};

class ScreenTwips {
public:
    virtual ~ScreenTwips() = default;
    virtual TwipSize ScreenSize() const = 0;
};

} // namespace Kolvaro
