#include "ui/information/qt/PictureHolder.h"

#include <QFile>
#include <QPainter>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>

namespace Kolvaro {
namespace {

// The words of a picture, line by line: its text elements top to bottom, those that share a
// baseline joined by a space ("-" and the item it marks).
QStringList PictureLines(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<double, QStringList> lines; // by baseline
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            const double y = xml.attributes().value(QLatin1String("y")).toDouble();
            const QString text =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!text.isEmpty())
                lines[y].append(text);
        }
    }
    QStringList result;
    for (const auto& [y, parts] : lines)
        result.append(parts.join(u' '));
    return result;
}

} // namespace

PictureHolder::PictureHolder(const QString& resourcePath, double naturalWidth, double naturalHeight,
                             QWidget* parent)
    : QWidget(parent), Renderer(resourcePath), NaturalWidth(naturalWidth),
      NaturalHeight(naturalHeight) {
    // A screen reader reads the picture's words: its first line as the name, all as the
    // description.
    const QStringList lines = PictureLines(resourcePath);
    if (!lines.isEmpty()) {
        setAccessibleName(lines.front());
        setAccessibleDescription(lines.join(u'\n'));
    }
}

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
