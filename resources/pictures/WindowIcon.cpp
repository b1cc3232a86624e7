#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "resources/pictures/Pictures.h"

namespace Kolvaro {

QImage IconImage(int side, const QString& svgFile) {
    QSvgRenderer svg(svgFile);
    if (!svg.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return image;
}

QIcon WindowIcon() {
    // Rendered here at both sizes so the icon needs no image-format plug-in at run time.
    QIcon icon;
    for (const int side : {16, 32})
        icon.addPixmap(QPixmap::fromImage(IconImage(side)));
    return icon;
}

} // namespace Kolvaro
