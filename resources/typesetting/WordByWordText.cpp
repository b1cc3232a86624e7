#include "resources/typesetting/WordByWordText.h"

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kolvaro {

namespace {

// The script Qt shapes each character of text[start, end) in when it lays out that text alone:
// characters of no script of their own (blanks, digits, punctuation) go with the script before
// them, or at the start with the first script that follows; a combining mark stays with its
// base character. Where the script changes a new item begins, shaped on its own and put into a
// text object of its own by the PDF writer.
std::vector<QChar::Script> ItemScripts(const QString& text, qsizetype start, qsizetype end) {
    std::vector<QChar::Script> scripts(static_cast<std::size_t>(end - start), QChar::Script_Common);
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

// A word of a text: where the text's line puts it, and its glyphs as that line shaped them,
// a run for each piece Qt would draw on its own were the word drawn alone, placed from the
// word's start and the baseline.
struct LaidOutWord {
    QString Text;
    double X = 0.0;      // from the line's start, device pixels
    bool AsText = false; // the line shapes it otherwise than it alone: drawn as text
    std::vector<QGlyphRun> Pieces;
};

// The glyphs the line gave characters [start, end) of the word, as a run for each font.
void AddPiece(LaidOutWord& word, const QTextLine& line, qsizetype start, qsizetype end) {
    const QPointF wordStart(word.X, line.ascent());
    QGlyphRun piece;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const auto add = [&] {
        for (QPointF& position : positions)
            position -= wordStart;
        piece.setGlyphIndexes(glyphs);
        piece.setPositions(positions);
        piece.setUnderline(false); // drawn once under the whole text
        word.Pieces.push_back(piece);
        glyphs.clear();
        positions.clear();
    };
    for (const QGlyphRun& run :
         line.glyphRuns(static_cast<int>(start), static_cast<int>(end - start))) {
        if (!glyphs.isEmpty() && run.rawFont() != piece.rawFont())
            add();
        if (glyphs.isEmpty())
            piece = run;
        glyphs.append(run.glyphIndexes());
        positions.append(run.positions());
    }
    if (!glyphs.isEmpty())
        add();
}

// The layout's text as one line, unbroken.
QTextLine OneLine(QTextLayout& layout) {
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// visit(start, end) for each run of the text between blanks, in order.
template <class Visit> void ForEachWord(const QString& text, Visit visit) {
    for (qsizetype start = 0; start < text.size();) {
        if (text.at(start) == u' ') {
            ++start;
            continue;
        }
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0)
            end = text.size();
        visit(start, end);
        start = end;
    }
}

// The text's words, shaped once as one line (kerning across the blanks included).
std::vector<LaidOutWord> LayOutWords(const QFont& font, QPaintDevice* device, const QString& text) {
    QTextLayout layout(text, font, device);
    const QTextLine line = OneLine(layout);
    const std::vector<QChar::Script> lineScripts = ItemScripts(text, 0, text.size());
    std::vector<LaidOutWord> words;
    ForEachWord(text, [&](qsizetype start, qsizetype end) {
        LaidOutWord& word = words.emplace_back();
        word.Text = text.mid(start, end - start);
        word.X = line.cursorToX(static_cast<int>(start));
        // The line's glyphs are the word's own where the line shapes it in the items the word
        // alone would have; elsewhere (a word of two scripts after a third, say) the word is
        // shaped again on its own when drawn.
        const std::vector<QChar::Script> wordScripts = ItemScripts(text, start, end);
        word.AsText = !std::equal(wordScripts.begin(), wordScripts.end(),
                                  lineScripts.begin() + static_cast<std::ptrdiff_t>(start));
        for (qsizetype piece = start; piece < end && !word.AsText;) {
            qsizetype pieceEnd = piece + 1;
            while (pieceEnd < end && wordScripts[static_cast<std::size_t>(pieceEnd - start)] ==
                                         wordScripts[static_cast<std::size_t>(piece - start)])
                ++pieceEnd;
            AddPiece(word, line, piece, pieceEnd);
            piece = pieceEnd;
        }
    });
    return words;
}

// What names a font at a device's resolution in the keys of the laid-out texts; made once for
// each of the few fonts a process draws in.
const QString& FontKey(const QFont& font, QPaintDevice* device) {
    struct Named {
        QFont Font;
        int DpiX;
        int DpiY;
        QString Key;
    };
    static std::vector<Named> named;
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    for (const Named& entry : named)
        if (entry.DpiX == dpiX && entry.DpiY == dpiY && entry.Font == font &&
            entry.Font.hintingPreference() == font.hintingPreference() &&
            entry.Font.styleStrategy() == font.styleStrategy())
            return entry.Key;
    QString key = font.toString();
    key += u'|';
    key += QString::number(static_cast<int>(font.hintingPreference()));
    key += u'|';
    key += QString::number(static_cast<int>(font.styleStrategy()));
    key += u'|';
    key += QString::number(dpiX);
    key += u'x';
    key += QString::number(dpiY);
    key += u'|';
    named.push_back({font, dpiX, dpiY, std::move(key)});
    return named.back().Key; // copied by the caller before the next font is named
}

// The laid-out words of a text in a font on a device, kept for the process: the report's
// pages repeat their sample block, a batch of summaries its labels and notes. Dropped whole
// when it grows past a bound (what a caller holds stays). Used from the thread that made the
// application.
std::shared_ptr<const std::vector<LaidOutWord>> WordsOf(const QFont& font, QPaintDevice* device,
                                                        const QString& text) {
    static std::unordered_map<QString, std::shared_ptr<const std::vector<LaidOutWord>>> laidOut;
    constexpr std::size_t MostTexts = 20000;
    QString key = FontKey(font, device);
    key += text;
    const auto found = laidOut.find(key);
    if (found != laidOut.end())
        return found->second;
    if (laidOut.size() >= MostTexts)
        laidOut.clear();
    auto words = std::make_shared<const std::vector<LaidOutWord>>(LayOutWords(font, device, text));
    laidOut.emplace(std::move(key), words);
    return words;
}

// The word's piece at origin, as drawing the word as text there would put it: Qt cuts the
// word's place down to its grid of 1/64 pixel once and adds the glyphs' advances exactly.
void DrawWord(QPainter& painter, const QPointF& origin, const LaidOutWord& word) {
    const double gridX = std::trunc((origin.x() + word.X) * 64.0) / 64.0;
    for (QGlyphRun piece : word.Pieces) {
        QList<QPointF> positions = piece.positions();
        for (QPointF& position : positions)
            position.rx() += gridX;
        piece.setPositions(positions);
        painter.drawGlyphRun(QPointF(0.0, origin.y()), piece);
    }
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
    const QFont font = painter.font();
    const bool oneWord = !text.contains(u' ');
    // Glyph runs go to PDF writers only: a recording (the window's print preview) keeps them
    // as outlines rather than text. Elsewhere, and in a font that merges fallback fonts in,
    // every word is drawn as text where the whole text puts it, as is a word in an underlined
    // font, whose underline Qt draws.
    const QPaintEngine* engine = painter.paintEngine();
    const bool pdf = engine != nullptr && engine->type() == QPaintEngine::Pdf;
    if (!pdf || !(font.styleStrategy() & QFont::NoFontMerging)) {
        if (oneWord) {
            painter.drawText(origin, text);
            return;
        }
        QTextLayout layout(text, font, painter.device());
        const QTextLine line = OneLine(layout);
        ForEachWord(text, [&](qsizetype start, qsizetype end) {
            DrawPlainText(painter, origin + QPointF(line.cursorToX(static_cast<int>(start)), 0.0),
                          text.mid(start, end - start));
        });
    } else if (oneWord && font.underline()) {
        painter.drawText(origin, text);
        return;
    } else {
        // The painter's own font, not a copy: a changed copy would look its font engine up
        // again, and a substitution added since the font was made could give it another one.
        const auto words = WordsOf(font, painter.device(), text);
        for (const LaidOutWord& word : *words) {
            if (!word.AsText) {
                DrawWord(painter, origin, word);
                continue;
            }
            // Shaped on its own, as drawing it as text at its place would shape it.
            const QPointF place = origin + QPointF(word.X, 0.0);
            for (const LaidOutWord& alone : *WordsOf(font, painter.device(), word.Text))
                DrawWord(painter, place, alone);
        }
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
