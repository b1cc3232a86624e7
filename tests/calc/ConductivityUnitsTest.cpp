#include <gtest/gtest.h>

#include "calc/ConductivityUnits.h"

namespace Kolvaro {
namespace {

using Unit = ConductivityUnit;

// Hazen's K of the eight-row sample, 1.5892E-02 cm/s, in each unit; the expected values are
// the exact products (1 ft = 0.3048 m, 1 d = 86400 s) rounded to a double.
TEST(ConductivityUnits, OneValueInEachUnit) {
    const struct {
        const char* Name;
        ConductivityUnit Unit;
        double Expected;
    } rows[] = {
        {"cm/s", Unit::CentimetresPerSecond, 1.5892e-2},
        {"m/s", Unit::MetresPerSecond, 1.5892e-4},
        {"m/d", Unit::MetresPerDay, 13.730688},
        {"ft/d", Unit::FeetPerDay, 45.04818897637795},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ConductivityUnitName(row.Unit), row.Name);
        EXPECT_EQ(ParseConductivityUnit(row.Name), row.Unit);
        // Two roundings at most: the factor's and the product's.
        EXPECT_DOUBLE_EQ(ConductivityIn(row.Unit, 1.5892e-2), row.Expected);
    }
    EXPECT_DOUBLE_EQ(ConductivityIn(Unit::FeetPerDay, 1.0), 86400.0 / 30.48);
    EXPECT_EQ(ConductivityIn(Unit::CentimetresPerSecond, 1.5892e-2), 1.5892e-2) << "as computed";
}

TEST(ConductivityUnits, NamesAndChoices) {
    EXPECT_EQ(ConductivityUnitChoices(), "cm/s|m/s|m/d|ft/d");
    EXPECT_EQ(ConductivityUnits.front(), Unit::CentimetresPerSecond) << "the engine's unit first";
    for (const char* other : {"", "cm/S", "m/day", " m/s", "m/s ", "ft/s", "cm/s|m/s"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ParseConductivityUnit(other).has_value());
    }
}

} // namespace
} // namespace Kolvaro
