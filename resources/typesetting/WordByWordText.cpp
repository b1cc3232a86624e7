#include "resources/typesetting/WordByWordText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

namespace Kolvaro {

void DrawTextWordByWord(QPainter& painter, const QPointF& origin, const QString& text) {
    if (!text.contains(u' ')) {
        painter.drawText(origin, text);
        return;
    }
    const QFont font = painter.font();
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    if (font.underline()) {
        QFont plain = font;
        plain.setUnderline(false);
        painter.setFont(plain);
    }
    // Each word where the whole text, shaped as one line (kerning across the blanks included),
    // puts it.
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (qsizetype start = 0; start < text.size();) {
        if (text.at(start) == u' ') {
            ++start;
            continue;
        }
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        const double offset = line.cursorToX(static_cast<int>(start));
        painter.drawText(origin + QPointF(offset, 0.0), text.mid(start, end - start));
        start = end;
    }
    if (font.underline()) {
        QPen pen = painter.pen();
        pen.setWidthF(metrics.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const double y = origin.y() + metrics.underlinePos();
        painter.drawLine(QLineF(origin.x(), y, origin.x() + metrics.horizontalAdvance(text), y));
    }
    painter.restore();
}

} // namespace Kolvaro
