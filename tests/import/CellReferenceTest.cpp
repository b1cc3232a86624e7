// A1 cell references both ways, at the edges of the letters and of the largest sheet.

#include "import/CellReference.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

TEST(CellReference, ReadsAndWritesA1) {
    struct Case {
        const char* Text;
        CellPosition Position;
    };
    const std::vector<Case> cases = {
        {"A1", {0, 0}},     {"Z9", {8, 25}},
        {"AA10", {9, 26}},  {"AZ1", {0, 51}},
        {"BA2", {1, 52}},   {"ZZ3", {2, 701}},
        {"AAA4", {3, 702}}, {"XFD1048576", {MaxSheetRows - 1, MaxSheetColumns - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(CellReference(c.Position), c.Text);
        EXPECT_EQ(ReadCellReference(c.Text), std::optional<CellPosition>(c.Position));
    }
    EXPECT_EQ(ReadCellReference("$b$7"), std::optional<CellPosition>({6, 1}));
}

TEST(CellReference, RefusesWhatIsNoReference) {
    for (const char* text : {"", "A", "7", "A0", "XFE1", "A1048577", "A1B", "1A", "A-1", "A 1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadCellReference(text), std::nullopt);
    }
}

} // namespace
} // namespace Kolvaro
