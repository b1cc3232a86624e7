#include "resources/typesetting/SheetFont.h"

#include <QtMath>

#include <map>
#include <tuple>

namespace Kolvaro {

void SubstituteTimesNewRoman() {
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)substituted;
}

QFont SheetFont(double pointSize, bool italic, bool bold) {
    SubstituteTimesNewRoman();
    const int pixels = qMax(1, qRound(pointSize * TwipsPerPoint));
    // One font a size and style for the process: its copies share the engines it has looked
    // up, where a font made anew would look them up again. The sheets and the logo are drawn
    // from the thread that made the application.
    static std::map<std::tuple<int, bool, bool>, QFont> made;
    const auto found = made.find({pixels, italic, bold});
    if (found != made.end())
        return found->second;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setBold(bold);
    // Hinting would fit glyphs to a 1-twip grid that no device has.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The sheets' and the logo's texts are the program's own, every character of them in the
    // face: no fallback fonts to merge in.
    font.setStyleStrategy(QFont::NoFontMerging);
    made.emplace(std::tuple{pixels, italic, bold}, font);
    return font;
}

} // namespace Kolvaro
