// The family a font asks for: the one Qt would end with, found without its fallback search.
// Each case checks Qt's own answer for the family as asked, so that a Qt that resolved
// substitutes otherwise would show here.

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include "resources/typesetting/InstalledFamily.h"

namespace Kolvaro {
namespace {

// The face Qt gives for a family, and what a line of text measures in it.
struct Face {
    QString Family, Style;
    qreal Width = 0;
    bool operator==(const Face&) const = default;
};

Face FaceOf(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(11);
    font.setBold(bold);
    font.setItalic(italic);
    const QFontInfo info(font);
    return {info.family(), info.styleName(),
            QFontMetricsF(font).horizontalAdvance(QStringLiteral("Hazen 1.59E-02 (cm/sec)"))};
}

TEST(FamilyToAskFor, TheInstalledFamilyOrTheFirstInstalledSubstitute) {
    QFont::insertSubstitution(QStringLiteral("Kolvaro Missing Serif"),
                              QStringLiteral("Kolvaro Missing Too"));
    QFont::insertSubstitution(QStringLiteral("Kolvaro Missing Serif"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Kolvaro Missing Sans"),
                              QStringLiteral("Liberation Sans"));
    struct Case {
        const char* Asked;
        const char* Expected;
    } cases[] = {
        {"Liberation Serif", "Liberation Serif"},           // installed
        {"liberation serif", "liberation serif"},           // as Qt matches it, in any case
        {"Kolvaro Missing Serif", "Liberation Serif"},      // the first substitute installed
        {"Kolvaro Missing Sans", "Liberation Sans"},        // its own substitute
        {"Kolvaro Missing Alone", "Kolvaro Missing Alone"}, // none: left to the fallbacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Asked);
        const QString asked = QString::fromLatin1(c.Asked);
        const QString family = FamilyToAskFor(asked);
        EXPECT_EQ(family, QString::fromLatin1(c.Expected));
        for (const bool bold : {false, true})
            for (const bool italic : {false, true})
                EXPECT_EQ(FaceOf(family, bold, italic), FaceOf(asked, bold, italic))
                    << "bold " << bold << ", italic " << italic;
    }
}

} // namespace
} // namespace Kolvaro
