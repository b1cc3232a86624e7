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
void DrawTextWordByWord(QPainter& painter, const QPointF& origin, const QString& text);

} // namespace Kolvaro
