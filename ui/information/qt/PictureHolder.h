#pragma once
// The picture holder Image1 of an information window: shows a vector picture unscaled,
// at its natural size, from the holder's top-left corner.

#include <QSvgRenderer>
#include <QWidget>

namespace Kolvaro {

class PictureHolder : public QWidget {
public:
    // naturalWidth and naturalHeight in inches.
    PictureHolder(const QString& resourcePath, double naturalWidth, double naturalHeight,
                  QWidget* parent);

    bool HasPicture() const { return Renderer.isValid(); }
    // The natural size in pixels at this widget's logical resolution.
    QSizeF NaturalPixelSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer Renderer;
    double NaturalWidth;  // inches
    double NaturalHeight; // inches
};

} // namespace Kolvaro
