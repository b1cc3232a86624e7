// Words drawn from the glyph runs of their line, kept for the process, against each word drawn
// as text where its line puts it: the PDF must be the same byte for byte.

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPicture>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/typesetting/WordByWordText.h"

namespace Kolvaro {
namespace {

// Each word drawn as text at its place in the whole line, the underline drawn once under the
// whole text: how the words were drawn before their glyph runs were kept.
void DrawEachWordAsText(QPainter& painter, const QPointF& origin, const QString& text) {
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
        painter.drawText(origin + QPointF(line.cursorToX(static_cast<int>(start)), 0.0),
                         text.mid(start, end - start));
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

using Draw = std::function<void(QPainter&, const QPointF&, const QString&)>;

struct Case {
    const char* Text;
    double Points;
    bool Italic;
    bool Underline;
    bool Merging; // fallback fonts merged in, as the report's fonts for texts they lack
};

// The texts on one page at the given places, each twice: the second time from what the first
// kept. Without a fixed date, as the PDF writer's date is its only moment.
QByteArray Pdf(const std::vector<Case>& cases, const std::vector<QPointF>& places,
               const Draw& draw) {
    QHashSeed::setDeterministicGlobalSeed();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1440);
        writer.setCreator(QStringLiteral("test"));
        QPainter painter(&writer);
        for (const Case& c : cases) {
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPointSizeF(c.Points);
            font.setItalic(c.Italic);
            font.setUnderline(c.Underline);
            font.setHintingPreference(QFont::PreferNoHinting);
            if (!c.Merging)
                font.setStyleStrategy(QFont::NoFontMerging);
            painter.setFont(QFont(font, &writer));
            for (int time = 0; time < 2; ++time)
                for (const QPointF& place : places)
                    draw(painter, place + QPointF(0.0, 700.0 * time), QString::fromUtf8(c.Text));
        }
    }
    QByteArray pdf = buffer.data();
    const qsizetype date = pdf.indexOf("/CreationDate (");
    if (date >= 0)
        pdf.remove(date, pdf.indexOf(')', date) - date + 1);
    return pdf;
}

TEST(WordByWordText, GlyphRunsDrawWhatEachWordDrawnAsTextDraws) {
    const std::vector<Case> cases = {
        {"K = 1.59E-02 cm/sec", 12, false, false, false},
        {"K = 1.59E-02 cm/sec", 8, false, false, false}, // the same text in other fonts
        {"K = 1.59E-02 cm/sec", 12, true, false, false},
        {"SIEVE ANALYSIS", 12, false, true, false},
        {"SIEVE ANALYSIS", 12, false, false, false},
        {"Underlined", 12, false, true, false},
        {"Sample ID:  BH-3 S2", 14, true, false, false},
        // Digits and signs take the script before them; a word of two scripts is two items.
        {"(below 15 %).", 8, false, false, false},
        {"Kozeny (g/ν): 9.81 m/s²", 10, false, false, false},
        {"φ(n) = 1 + 10·(n − 0.26)", 12, false, false, false},
        {"λ (μ/ρ) αβγ:δ", 12, false, false, false},
        // In the line the opening quote goes with the Greek before it, unkerned against "A".
        {"ν (porosity) η ‘Aber’ “AV”", 12, false, false, false},
        {"where αβγ (d₁₀/d₆₀) is", 12, true, false, false},
        {"  two  blanks  ", 12, false, false, false},
        {"single", 7, false, false, false},
        {"Acme 中文 Ltd", 12, false, false, true},
    };
    // Places off Qt's 1/64-pixel grid, one just below a whole pixel.
    const std::vector<QPointF> places = {
        {720.0, 1000.0}, {1007.9999999999999, 1300.2343750000011}, {2333.40725, 1555.5}};
    const QByteArray expected = Pdf(cases, places, DrawEachWordAsText);
    EXPECT_EQ(Pdf(cases, places, DrawTextWordByWord), expected);
    // Drawn again in the same process, from the kept runs alone.
    EXPECT_EQ(Pdf(cases, places, DrawTextWordByWord), expected);
}

// A recording (the print preview's) keeps drawn text as text, as before.
TEST(WordByWordText, ARecordingGetsTheWordsAsText) {
    const auto record = [](const Draw& draw) {
        QPicture picture;
        QPainter painter(&picture);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(12);
        font.setStyleStrategy(QFont::NoFontMerging);
        painter.setFont(font);
        draw(painter, QPointF(10.5, 20.25), QStringLiteral("K = 1.59E-02 cm/sec"));
        painter.end();
        return QByteArray(picture.data(), picture.size());
    };
    EXPECT_EQ(record(DrawTextWordByWord), record(DrawEachWordAsText));
}

} // namespace
} // namespace Kolvaro
