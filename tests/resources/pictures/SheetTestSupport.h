#pragma once
// Helpers for the tests of the formula sheets.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/FormulaSheet.h"

namespace Kolvaro::Testing {

inline const FormulaSheet& Sheet(int index) {
    return dynamic_cast<const FormulaSheet&>(Formulas::Method(index));
}

// The first text of the sheet whose plain text starts with prefix.
inline std::optional<SheetItem> FindItem(int index, const QString& prefix) {
    for (const SheetItem& item : Sheet(index).Layout().Items)
        if (item.Text.startsWith(prefix))
            return item;
    return std::nullopt;
}

// The picture drawn at natural size on a transparent image of dpi pixels per inch.
inline QImage Render(const Picture& picture, int dpi) {
    const auto size = picture.NaturalSize();
    QImage image(qRound(size.Width * dpi), qRound(size.Height * dpi),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.Draw(painter, QRectF(0, 0, size.Width * dpi, size.Height * dpi));
    painter.end();
    return image;
}

// Pixels with any paint on them inside region (inches), clipped to the image.
inline int PaintedPixels(const QImage& image, const QRectF& region, int dpi) {
    const QRect pixels =
        QRectF(region.x() * dpi, region.y() * dpi, region.width() * dpi, region.height() * dpi)
            .toAlignedRect()
            .intersected(image.rect());
    int painted = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            painted += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    return painted;
}

} // namespace Kolvaro::Testing
