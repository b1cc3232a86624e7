#include "ui/information/InformationWindowData.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Kolvaro {
namespace {

using Id = InformationWindowId;

constexpr Id AllWindows[] = {Id::Background, Id::Instruct, Id::Appendix, Id::Disclaimer, Id::About};

QString ResourcePath(const InformationWindowData& layout) {
    return QStringLiteral(":/windows/") +
           QString::fromUtf8(layout.PictureFile.data(), qsizetype(layout.PictureFile.size()));
}

std::vector<std::string> TextLines(const InformationWindowData& layout) {
    QFile file(ResourcePath(layout));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<std::string> lines;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            lines.push_back(xml.readElementText().toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lines;
}

// Renders the picture unscaled at 96 dpi with a white margin around it and counts the
// dark pixels inside and outside its natural rectangle.
struct Ink {
    int Inside = 0;
    int Outside = 0;
};

Ink RenderInk(const InformationWindowData& layout) {
    constexpr double dpi = 96.0;
    constexpr int margin = 40; // pixels
    QSvgRenderer renderer(ResourcePath(layout));
    EXPECT_TRUE(renderer.isValid());
    const QRectF natural(margin, margin, layout.PictureNaturalWidth * dpi,
                         layout.PictureNaturalHeight * dpi);
    QImage image(int(natural.width()) + 2 * margin, int(natural.height()) + 2 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, natural);
    }
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 160)
                continue;
            (natural.contains(QPointF(x + 0.5, y + 0.5)) ? ink.Inside : ink.Outside)++;
        }
    return ink;
}

TEST(WindowPictures, EachDrawsItsContentWithinItsNaturalSize) {
    for (Id id : AllWindows) {
        const InformationWindowData& layout = InformationWindowLayout(id);
        SCOPED_TRACE(std::string(layout.Name));
        const Ink ink = RenderInk(layout);
        EXPECT_GT(ink.Inside, 2000) << "the picture shows its text";
        EXPECT_EQ(ink.Outside, 0) << "nothing is drawn past the picture's edges";
    }
}

TEST(WindowPictures, AppendixShowsBothCompactionTablesExactly) {
    const std::vector<std::string> expected = {
        "Compaction Factors recommended by the Hazen Method:",
        "40 - 80",
        "Very fine sand, poorly sorted",
        "40 - 80",
        "Fine sand with appreciable fines",
        "80 - 120",
        "Medium sand, well sorted",
        "80 - 120",
        "Coarse sand, poorly sorted",
        "120 - 150",
        "Coarse sand, well sorted, clean",
        "Compaction Factors recommended by the Uma Method:",
        "600",
        "Unconsolidated & poorly cemented sandy materials",
        "380",
        "Moderately consolidated / cemented rock",
        "200",
        "Fairly well compacted and cemented rocks",
    };
    EXPECT_EQ(TextLines(InformationWindowLayout(Id::Appendix)), expected);
}

TEST(WindowPictures, InstructionsOpenWithTheirLineAndListNineItems) {
    const std::vector<std::string> lines = TextLines(InformationWindowLayout(Id::Instruct));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "The one page entry form is straightforward and easy to use:");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "-"), 9);
}

} // namespace
} // namespace Kolvaro
