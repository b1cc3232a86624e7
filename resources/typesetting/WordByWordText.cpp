#include "resources/typesetting/WordByWordText.h"

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Kolvaro {

namespace {

// The script Qt shapes each character of text[start, end) in when it lays out that text alone:
// characters of no script of their own (blanks, digits, punctuation) go with the script before
// them, or at the start with the first script that follows; a combining mark stays with its
// base character. Where the script changes a new item begins, shaped on its own and put into a
// text object of its own by the PDF writer.
std::vector<QChar::Script> ItemScripts(const QString& text, qsizetype start, qsizetype end) {
    std::vector<QChar::Script> scripts(static_cast<std::size_t>(end - start),
                                       QChar::Script_Common);
    QChar::Script script = QChar::Script_Common;
    qsizetype itemStart = start;
    const auto close = [&](qsizetype itemEnd) {
        for (qsizetype i = itemStart; i < itemEnd; ++i)
            scripts[static_cast<std::size_t>(i - start)] = script;
        itemStart = itemEnd;
    };
    for (qsizetype i = start; i < end; ++i) {
        char32_t code = text.at(i).unicode();
        const qsizetype at = i;
        if (text.at(i).isHighSurrogate() && i + 1 < end && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Script next = QChar::script(code);
        if (next == script || next <= QChar::Script_Common)
            continue;
        if (script <= QChar::Script_Common) {
            script = next;
            continue;
        }
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        close(at);
        script = next;
    }
    close(end);
    return scripts;
}

// The glyphs the line gave characters [start, end) of the word that begins wordX from the
// line's start, drawn as one run per font with the baseline at origin. They stand where
// drawing the word as text at its place would put them: Qt cuts that place down to its grid of
// 1/64 pixel once and adds the glyphs' advances to it exactly.
void DrawPiece(QPainter& painter, const QPointF& origin, const QTextLine& line, double wordX,
               qsizetype start, qsizetype end) {
    const double gridX = std::trunc((origin.x() + wordX) * 64.0) / 64.0;
    const QPointF lineStart(wordX - gridX, line.ascent());
    const QPointF baseline(0.0, origin.y());
    QGlyphRun piece;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const auto draw = [&] {
        for (QPointF& position : positions)
            position -= lineStart;
        piece.setGlyphIndexes(glyphs);
        piece.setPositions(positions);
        piece.setUnderline(false); // drawn once under the whole text
        painter.drawGlyphRun(baseline, piece);
        glyphs.clear();
        positions.clear();
    };
    for (const QGlyphRun& run :
         line.glyphRuns(static_cast<int>(start), static_cast<int>(end - start))) {
        if (!glyphs.isEmpty() && run.rawFont() != piece.rawFont())
            draw();
        if (glyphs.isEmpty())
            piece = run;
        glyphs.append(run.glyphIndexes());
        positions.append(run.positions());
    }
    if (!glyphs.isEmpty())
        draw();
}

// The text in the painter's font without its underline.
void DrawPlainText(QPainter& painter, const QPointF& origin, const QString& text) {
    const QFont font = painter.font();
    if (!font.underline()) {
        painter.drawText(origin, text);
        return;
    }
    QFont plain = font;
    plain.setUnderline(false);
    painter.setFont(plain);
    painter.drawText(origin, text);
    painter.setFont(font);
}

} // namespace

void DrawTextWordByWord(QPainter& painter, const QPointF& origin, const QString& text) {
    if (!text.contains(u' ')) {
        painter.drawText(origin, text);
        return;
    }
    const QFont font = painter.font();
    // Each word where the whole text, shaped once as one line (kerning across the blanks
    // included), puts its glyphs.
    // The painter's own font, not a copy: a changed copy would look its font engine up again,
    // and a substitution added since the font was made could give it another one.
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const std::vector<QChar::Script> lineScripts = ItemScripts(text, 0, text.size());
    for (qsizetype start = 0; start < text.size();) {
        if (text.at(start) == u' ') {
            ++start;
            continue;
        }
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        const double wordX = line.cursorToX(static_cast<int>(start));
        // The line's glyphs are the word's own where the line shapes it in the items the word
        // alone would have; elsewhere (a word of two scripts after a third, say) the word is
        // shaped again on its own.
        const std::vector<QChar::Script> wordScripts = ItemScripts(text, start, end);
        if (!std::equal(wordScripts.begin(), wordScripts.end(),
                        lineScripts.begin() + static_cast<std::ptrdiff_t>(start))) {
            DrawPlainText(painter, origin + QPointF(wordX, 0.0), text.mid(start, end - start));
        } else {
            for (qsizetype piece = start; piece < end;) {
                qsizetype pieceEnd = piece + 1;
                while (pieceEnd < end && wordScripts[static_cast<std::size_t>(pieceEnd - start)] ==
                                             wordScripts[static_cast<std::size_t>(piece - start)])
                    ++pieceEnd;
                DrawPiece(painter, origin, line, wordX, piece, pieceEnd);
                piece = pieceEnd;
            }
        }
        start = end;
    }
    if (font.underline()) {
        const QFontMetricsF metrics(font, painter.device());
        painter.save();
        QPen pen = painter.pen();
        pen.setWidthF(metrics.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const double y = origin.y() + metrics.underlinePos();
        painter.drawLine(QLineF(origin.x(), y, origin.x() + metrics.horizontalAdvance(text), y));
        painter.restore();
    }
}

} // namespace Kolvaro
