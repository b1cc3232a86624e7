#pragma once
// The fixed pictures: the eleven formula sheets, the logo and the window icon.

#include <QIcon>

class QPainter;
class QRectF;

namespace Kolvaro {

struct InchSize {
    double Width = 0.0;  // inches
    double Height = 0.0; // inches
};

class Picture {
public:
    virtual ~Picture() = default;

    virtual InchSize NaturalSize() const = 0;
    // Draws the whole picture scaled into target, in the painter's logical coordinates.
    // Drawing into a target of natural size (in the painter's units) draws it unscaled.
    virtual void Draw(QPainter& painter, const QRectF& target) const = 0;
};

namespace Formulas {
inline constexpr int SheetCount = 11; // 1..10 by method number, 11 = Hazen with a compaction factor
const Picture& Method(int index);     // index 1..11
} // namespace Formulas

namespace Logo {
const Picture& Image1();
} // namespace Logo

// The globe icon of the main window and the information windows (16 and 32 pixels).
QIcon WindowIcon();

} // namespace Kolvaro
