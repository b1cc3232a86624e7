#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <mutex>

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

namespace {

// Rendered once for the whole run, at both sizes, so that the icon needs no image-format
// plug-in at run time.
const std::array<QImage, 2>& WindowIconImages() {
    static std::once_flag rendered;
    static std::array<QImage, 2> images;
    std::call_once(rendered, [] { images = {IconImage(16), IconImage(32)}; });
    return images;
}

} // namespace

void RenderWindowIcon() {
    WindowIconImages();
}

QIcon WindowIcon() {
    QIcon icon;
    for (const QImage& image : WindowIconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace Kolvaro
