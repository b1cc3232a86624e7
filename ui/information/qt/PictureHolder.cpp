#include "ui/information/qt/PictureHolder.h"

#include <QPainter>

namespace Kolvaro {

PictureHolder::PictureHolder(const QString& resourcePath, double naturalWidth, double naturalHeight,
                             QWidget* parent)
    : QWidget(parent), Renderer(resourcePath), NaturalWidth(naturalWidth),
      NaturalHeight(naturalHeight) {}

QSizeF PictureHolder::NaturalPixelSize() const {
    return {NaturalWidth * logicalDpiX(), NaturalHeight * logicalDpiY()};
}

void PictureHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Renderer.render(&painter, QRectF(QPointF(0.0, 0.0), NaturalPixelSize()));
}

} // namespace Kolvaro
