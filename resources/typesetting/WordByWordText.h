#pragma once
// Text drawn word by word, so that a PDF's text layer reads its blanks as blanks. The report
// fonts' blank glyph also serves the tab character, and Qt's PDF writer names a glyph by the
// lowest character that maps to it: a drawn blank would be copied out of the PDF as a tab.
// Left as gaps, the blanks are read back from the words' places as blanks.

#include <QPointF>
#include <QString>

class QPainter;

namespace Kolvaro {

// Draws the text in the painter's font and pen with the left end of its baseline at origin,
// each run of non-blank characters where it stands in the whole text. An underline of the
// font runs unbroken under the whole text, blanks included, as for text drawn in one piece.
// On a PDF writer, in a font that merges no fallback fonts in, the words are drawn from the
// glyphs of the text shaped once as one line (kept for the process); the PDF is the one that
// drawing each word as text at its place gives.
void DrawTextWordByWord(QPainter& painter, const QPointF& origin, const QString& text);

} // namespace Kolvaro
