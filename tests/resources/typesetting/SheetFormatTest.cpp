// The sheet data format: what the parser refuses, and where the layout puts runs.

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <string>

#include "resources/typesetting/SheetFont.h"
#include "resources/typesetting/SheetLayout.h"
#include "resources/typesetting/SheetSource.h"

namespace Kolvaro {
namespace {

TEST(SheetParser, RefusesBadStatementsWithLineNumber) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Error;
    };
    const Case cases[] = {
        {"NoSize", "text 0 0 \"A\"\n", "no size statement"},
        {"UnknownStatement", "size 10 10\nbox 0 0\n", "line 2: unknown statement box"},
        {"OpenQuote", "size 10 10\ntext 0 1 \"A\n", "line 2: unclosed quote"},
        {"BadNumber", "size 10 10\ntext 0,5 1 \"A\"\n", "line 2: bad text position"},
        {"OddLinePoints", "size 10 10\nline 0 0 1\n", "line 2: line needs two or more X Y points"},
        {"RowBeforeColumns", "size 10 10\nrow 1 \"K\" \"k\" \"-\"\n", "line 2: row before columns"},
        {"BadOption", "size 10 10\ntext 0 1 q \"A\"\n", "line 2: unknown text option q"},
        {"ZeroSize", "size 0 10\n", "line 1: size needs a width and a height in twips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseSheet(QString::fromUtf8(c.Text)).Error.toStdString(), c.Error);
    }
}

TEST(SheetLayout, PenAnchorAndAlignmentPlaceTexts) {
    const auto parsed = ParseSheet(QStringLiteral("size 1440 1440\n"
                                                  "text 0.1 0.5 \"AB\"\n" // 0
                                                  "anchor\n"
                                                  "text @0.2 0.3 c \"x\"\n" // 1: pen stays
                                                  "text +0.05 0.5 \"C\"\n"  // 2
                                                  "text @0 0.8 \"D\"\n"     // 3
                                                  "text 0.9 0.9 r \"E\"\n"  // 4
                                                  "line + 0.95 +0.1 0.95\n"));
    ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
    const SheetLayout layout = LayOutSheet(parsed.Source);
    ASSERT_EQ(layout.Items.size(), 5u);
    const auto& items = layout.Items;
    const double abRight = items[0].Box.right();
    EXPECT_NEAR(items[1].Box.center().x(), abRight + 0.2, 1e-9);
    EXPECT_NEAR(items[2].Box.left(), abRight + 0.05, 1e-9);
    EXPECT_NEAR(items[3].Box.left(), abRight, 1e-9);
    EXPECT_NEAR(items[4].Box.right(), 0.9, 1e-9);
    // The rule starts where "D" ends: the right-aligned "E" left the pen there.
    ASSERT_EQ(layout.Rules.size(), 1u);
    EXPECT_NEAR(layout.Rules[0].Points.first().x() / 1440.0, items[3].Box.right(), 1e-9);
}

TEST(SheetLayout, MarkupSetsScriptsItalicAndSlashRule) {
    const auto parsed = ParseSheet(QStringLiteral("size 1440 1440\n"
                                                  "text 0 1 \"*d*_{10}^{2}/s \\* \"\n"));
    const SheetLayout layout = LayOutSheet(parsed.Source);
    ASSERT_EQ(layout.Items.size(), 1u);
    EXPECT_EQ(layout.Items[0].Text.toStdString(), "d10^2/s * ");
    ASSERT_EQ(layout.Runs.size(), 4u); // d, 10, 2, "s * "
    EXPECT_TRUE(layout.Runs[0].Italic);
    EXPECT_FALSE(layout.Runs[1].Italic);
    EXPECT_EQ(layout.Runs[1].PointSize, 7.0);
    EXPECT_GT(layout.Runs[1].Origin.y(), 1440.0); // subscript below the baseline
    EXPECT_LT(layout.Runs[2].Origin.y(), 1440.0); // exponent above it
    EXPECT_GT(layout.Runs[2].Origin.x(), layout.Runs[1].Origin.x());
    EXPECT_EQ(layout.Rules.size(), 1u); // the slash
}

// The runs' advances are measured once a process for each size, style and text; the same
// text in another style or size moves the pen by that one's own advance.
TEST(SheetLayout, EachRunAdvancesByItsOwnFontsWidth) {
    const auto parsed = ParseSheet(QStringLiteral("size 1440 1440\n"
                                                  "text 0 0.5 \"Wf*Wf*Wf\"\n"
                                                  "text 0 1 \"*Wf*Wf_{Wf}Wf\"\n"));
    ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
    for (int time = 0; time < 2; ++time) {
        const SheetLayout layout = LayOutSheet(parsed.Source);
        ASSERT_EQ(layout.Runs.size(), 7u);
        for (std::size_t i = 0; i + 1 < layout.Runs.size(); ++i) {
            const SheetRun& run = layout.Runs[i];
            if (i == 2)
                continue; // the last run of the first line
            SCOPED_TRACE("run " + std::to_string(i));
            const QFontMetricsF fresh(SheetFont(run.PointSize, run.Italic));
            EXPECT_EQ(layout.Runs[i + 1].Origin.x() - run.Origin.x(),
                      fresh.horizontalAdvance(run.Text));
        }
    }
}

} // namespace
} // namespace Kolvaro
