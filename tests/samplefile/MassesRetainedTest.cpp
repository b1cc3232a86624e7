// Masses retained turned into % Finer: the pan, any order, the assumed pan diameter, refusals.

#include "samplefile/MassesRetained.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Kolvaro {
namespace {

using Masses = std::vector<MassRetainedRow>;
using Rows = std::vector<SieveRowText>;

// 2 mm holds nothing, then 20, 30 and 40 g, and 10 g in the pan: 100 g in all.
const Masses SandWithPan = {
    {"2", "0", ""}, {"1", "20", ""}, {"0.5", "30", ""}, {"0.25", "40", ""}, {"Pan", "10", ""}};
const Rows SandFiner = {{"0", "0.125"}, {"10", "0.25"}, {"50", "0.5"}, {"80", "1"}, {"100", "2"}};

TEST(MassesRetained, ConvertsFromThePanUp) {
    struct Case {
        const char* Name;
        Masses Input;
        std::optional<double> PanDiameter;
        Rows Expected;
        bool Assumed;
        double Total;
    };
    const std::vector<Case> cases = {
        {"PanLastByName", SandWithPan, std::nullopt, SandFiner, true, 100.0},
        {"AnyOrderPanAsSizeZero",
         {{"0.5", "30", ""}, {"0", "10", ""}, {"2", "0", ""}, {"0.25", "40", ""}, {"1", "20", ""}},
         std::nullopt,
         SandFiner,
         true,
         100.0},
        {"PanNameInAnyCaseAndBlankRowsSkipped",
         {{" 1 ", "20", ""},
          {"", "", ""},
          {"2", "0", ""},
          {"0.5", "30", ""},
          {"0.25", "40", ""},
          {"PAN", "10", ""}},
         std::nullopt,
         {{"0", "0.125"}, {"10", "0.25"}, {"50", "0.5"}, {"80", "1"}, {"100", "2"}},
         true,
         100.0},
        {"PanDiameterGiven",
         SandWithPan,
         0.1,
         {{"0", "0.1"}, {"10", "0.25"}, {"50", "0.5"}, {"80", "1"}, {"100", "2"}},
         false,
         100.0},
        {"EmptyPanMakesTheFinestSieveTheZeroRow",
         {{"1", "25", ""}, {"0.5", "50", ""}, {"0.25", "25", ""}, {"Pan", "0", ""}},
         std::nullopt,
         {{"0", "0.25"}, {"25", "0.5"}, {"75", "1"}},
         false,
         100.0},
        {"ThirdsAsPlainNumbers",
         {{"2", "1", ""}, {"1", "1", ""}, {"Pan", "1", ""}},
         std::nullopt,
         {{"0", "0.5"}, {"33.3333333333333", "1"}, {"66.6666666666667", "2"}},
         true,
         3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const PercentFinerFromMasses result = PercentFinerOfMasses(c.Input, c.PanDiameter);
        ASSERT_EQ(result.Error, "");
        EXPECT_EQ(result.Rows, c.Expected);
        EXPECT_EQ(result.PanDiameterAssumed, c.Assumed);
        EXPECT_EQ(result.TotalMass, c.Total);
    }
}

TEST(MassesRetained, StatesTheTotalAndTheAssumedPan) {
    EXPECT_EQ(DescribeMasses(PercentFinerOfMasses(SandWithPan)),
              "Total mass 100 g; pan taken at 0.125 mm (half the finest sieve)");
    EXPECT_EQ(DescribeMasses(PercentFinerOfMasses(SandWithPan, 0.1)), "Total mass 100 g");
}

TEST(MassesRetained, RefusesWithTheRowNamed) {
    struct Case {
        const char* Name;
        Masses Input;
        std::optional<double> PanDiameter;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"NoPan",
         {{"2", "10", ""}, {"1", "20", ""}},
         std::nullopt,
         "no pan row: add the mass in the pan as a row \"Pan\" (or size 0), 0 g when it is empty"},
        {"NegativeMass",
         {{"2", "10", ""}, {"1", "-3", "line 7"}, {"Pan", "1", ""}},
         std::nullopt,
         "line 7: retained mass \"-3\" is negative"},
        {"MassNotANumber",
         {{"2", "10", ""}, {"1", "n.d.", ""}, {"Pan", "1", ""}},
         std::nullopt,
         "row 2: retained mass \"n.d.\" is not a number"},
        {"EmptyMass",
         {{"2", "10", ""}, {"1", "", ""}, {"Pan", "1", ""}},
         std::nullopt,
         "row 2: retained mass \"\" is not a number"},
        {"SieveNotANumber",
         {{"#10", "10", "Sheet1!A4:B4"}, {"Pan", "1", ""}},
         std::nullopt,
         "Sheet1!A4:B4: sieve \"#10\" is not a number"},
        {"NegativeSieve",
         {{"-1", "10", ""}, {"Pan", "1", ""}},
         std::nullopt,
         "row 1: sieve \"-1\" is negative"},
        {"TotalZero",
         {{"2", "0", ""}, {"1", "0", ""}, {"Pan", "0", ""}},
         std::nullopt,
         "the total mass is 0 g: nothing was weighed"},
        {"TwoPans",
         {{"2", "1", ""}, {"Pan", "1", ""}, {"0", "1", ""}},
         std::nullopt,
         "row 3: a second pan (the first is row 2)"},
        {"SieveTwice",
         {{"2", "1", ""}, {"2.0", "1", ""}, {"Pan", "1", ""}},
         std::nullopt,
         "row 2: sieve \"2.0\" is listed twice (also row 1)"},
        {"OnlyThePan",
         {{"Pan", "1", ""}},
         std::nullopt,
         "no sieve rows: each row needs a sieve in mm and the mass retained in g"},
        {"PanDiameterAtTheFinestSieve", SandWithPan, 0.25,
         "the pan's diameter 0.25 mm must be above 0 and below the finest sieve, 0.25 mm"},
        {"PanDiameterZero", SandWithPan, 0.0,
         "the pan's diameter 0 mm must be above 0 and below the finest sieve, 0.25 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const PercentFinerFromMasses result = PercentFinerOfMasses(c.Input, c.PanDiameter);
        EXPECT_EQ(result.Error, c.Message);
        EXPECT_TRUE(result.Rows.empty());
    }
}

} // namespace
} // namespace Kolvaro
