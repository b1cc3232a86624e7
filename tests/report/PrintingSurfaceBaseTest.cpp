// The position, print-zone and document rules that every printing surface shares.

#include <gtest/gtest.h>

#include "tests/report/RecordingSurface.h"

namespace Kolvaro::Testing {
namespace {

constexpr double Tolerance = 1e-9; // the fake's metrics are exact fractions

TEST(PrintingSurfaceBase, LineEndsAndStayingOnTheLine) {
    RecordingSurface surface;
    surface.SetFontSize(12);
    surface.SetCurrentX(1.0);
    surface.SetCurrentY(2.0);
    surface.Print("abc", PrintEnd::StayOnLine);
    EXPECT_NEAR(surface.CurrentX(), 1.0 + 3.0 / 12.0, Tolerance);
    EXPECT_NEAR(surface.CurrentY(), 2.0, Tolerance);
    surface.Print("de", PrintEnd::NewLine);
    EXPECT_NEAR(surface.CurrentX(), 0.0, Tolerance);
    EXPECT_NEAR(surface.CurrentY(), 2.2, Tolerance);

    // An empty item draws nothing and only moves down one line of the current font.
    surface.SetFontSize(14);
    surface.Print("", PrintEnd::NewLine);
    EXPECT_NEAR(surface.CurrentY(), 2.2 + 14.0 / 60.0, Tolerance);
    ASSERT_EQ(surface.Items.size(), 2u);
    EXPECT_NEAR(surface.Items[1].X, 1.25, Tolerance);
}

TEST(PrintingSurfaceBase, PrintZonesCountFromTheLeftEdge) {
    const double zone = 14.0 / 12.0; // 14 columns of 1/12 in at 12 pt
    struct Case {
        const char* Name;
        double StartX;
        const char* Text;
        double NextX;
    } cases[] = {
        {"LabelEndsInFirstZone", 0.5, "Sample ID:  ", zone * 2},
        {"LabelEndsInsideSecondZone", 0.0, "123456789012345", zone * 2},
        {"EmptyItemAtZoneStartMovesOn", zone, "", zone * 2},
        {"EmptyItemAtLeftEdge", 0.0, "", zone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingSurface surface;
        surface.SetCurrentX(c.StartX);
        surface.SetCurrentY(1.0);
        surface.Print(c.Text, PrintEnd::NextZone);
        EXPECT_NEAR(surface.CurrentX(), c.NextX, Tolerance);
        EXPECT_NEAR(surface.CurrentY(), 1.0, Tolerance);
    }
}

// An item that ends exactly on a zone boundary moves on to the next zone, also where the
// 64-bit quotient of its end by the zone width comes out just below the whole number
// (2.9999999999999996 for both rows at 14 pt).
TEST(PrintingSurfaceBase, ItemEndingOnAZoneBoundaryMovesOnDespiteRounding) {
    const double zone = 14.0 * RecordingSurface::CharWidth(14.0);
    struct Case {
        const char* Name;
        double StartX;
        const char* Text;
    } cases[] = {
        {"SixCharactersFromThreeAndAHalfInches", 3.5, "Sample"},            // 36 + 6 columns
        {"FifteenCharactersFrom2Point625Inches", 2.625, "123456789012345"}, // 27 + 15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingSurface surface;
        surface.SetFontSize(14);
        surface.SetCurrentX(c.StartX);
        surface.Print(c.Text, PrintEnd::NextZone);
        EXPECT_NEAR(surface.CurrentX(), zone * 4, Tolerance);
    }
}

TEST(PrintingSurfaceBase, SettingPropertiesAloneBeginsNoDocument) {
    RecordingSurface surface;
    surface.SetFontName("Courier New");
    surface.SetFontSize(12);
    surface.SetCurrentX(3);
    surface.NewPage();
    surface.EndDoc();
    EXPECT_EQ(surface.DocumentsBegun, 0);
    EXPECT_TRUE(surface.Items.empty());

    surface.Print("", PrintEnd::NewLine);
    EXPECT_EQ(surface.DocumentsBegun, 1);
    EXPECT_EQ(surface.PageCount(), 1);
    EXPECT_TRUE(surface.Items.empty());
}

TEST(PrintingSurfaceBase, EndDocAfterNewPageAddsNoEmptyPage) {
    RecordingSurface surface;
    surface.SetFontBold(true);
    surface.Print("one", PrintEnd::NewLine);
    surface.NewPage();
    EXPECT_NEAR(surface.CurrentX(), 0.0, Tolerance);
    EXPECT_NEAR(surface.CurrentY(), 0.0, Tolerance);
    surface.SetCurrentY(1.5);
    surface.Print("two", PrintEnd::NewLine);
    surface.NewPage();
    surface.EndDoc();

    EXPECT_EQ(surface.PageCount(), 2);
    ASSERT_EQ(surface.Items.size(), 4u);
    EXPECT_EQ(surface.Items[1].What, RecordedItem::Kind::PageBreak);
    EXPECT_EQ(surface.Items[2].Page, 2);
    EXPECT_TRUE(surface.Items[2].Font.Bold) << "font settings carry over to the next page";
    EXPECT_NEAR(surface.Items[2].Y, 1.5, Tolerance);
    EXPECT_EQ(surface.Items[3].What, RecordedItem::Kind::EndOfDocument);
}

} // namespace
} // namespace Kolvaro::Testing
