#pragma once
// A fixed picture with a natural size in inches, drawn with QPainter.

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

} // namespace Kolvaro
