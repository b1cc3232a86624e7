#include "resources/typesetting/SheetFont.h"

#include <QtMath>

namespace Kolvaro {

QFont SheetFont(double pointSize, bool italic, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(qMax(1, qRound(pointSize * TwipsPerPoint)));
    font.setItalic(italic);
    font.setBold(bold);
    // Hinting would fit glyphs to a 1-twip grid that no device has.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Kolvaro
