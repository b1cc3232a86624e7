#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "resources/pictures/Pictures.h"

namespace Kolvaro {

QIcon WindowIcon() {
    // Rendered here at both sizes so the icon needs no image-format plug-in at run time.
    QSvgRenderer globe(QStringLiteral(":/pictures/icon/Globe.svg"));
    QIcon icon;
    for (const int side : {16, 32}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        globe.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace Kolvaro
