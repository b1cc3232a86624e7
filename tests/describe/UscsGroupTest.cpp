#include <gtest/gtest.h>

#include "describe/UscsGroup.h"

namespace Kolvaro {
namespace {

UscsShares Shares(double fines, double sand, double cu = 10.0, double cc = 2.0) {
    UscsShares shares;
    shares.Fines = fines;
    shares.Sand = sand;
    shares.Gravel = 1.0 - fines - sand;
    shares.Cu = cu;
    shares.Cc = cc;
    return shares;
}

// The limits of the chart, each met exactly and just missed.
TEST(UscsGroup, ChartLimits) {
    const struct {
        const char* Name;
        UscsShares Shares;
        const char* Symbol;
        const char* GroupName;
    } cases[] = {
        {"FinesJustBelow5", Shares(0.0499, 0.8), "SW", "well-graded sand with gravel"},
        {"Fines5", Shares(0.05, 0.9), "SW-SM or SW-SC: needs Atterberg limits",
         "well-graded sand with silt or with clay"},
        {"Fines12", Shares(0.12, 0.8), "SW-SM or SW-SC: needs Atterberg limits",
         "well-graded sand with silt or with clay"},
        {"FinesJustAbove12", Shares(0.1201, 0.8), "SM or SC: needs Atterberg limits",
         "silty or clayey sand"},
        {"FinesJustBelow50", Shares(0.4999, 0.5001), "SM or SC: needs Atterberg limits",
         "silty or clayey sand"},
        {"Fines50", Shares(0.50, 0.50), "ML, CL, MH or CH: needs Atterberg limits",
         "sandy silt or clay"},
        {"SandEqualsGravelIsSand", Shares(0.0, 0.5), "SW", "well-graded sand with gravel"},
        {"GravelJustOverSand", Shares(0.0, 0.4999), "GW", "well-graded gravel with sand"},
        {"OtherJustBelow15", Shares(0.0, 0.1499), "GW", "well-graded gravel"},
        {"Other15", Shares(0.0, 0.15), "GW", "well-graded gravel with sand"},
        {"GravelCu4", Shares(0.0, 0.1, 4.0, 2.0), "GW", "well-graded gravel"},
        {"GravelCuJustBelow4", Shares(0.0, 0.1, 3.999, 2.0), "GP", "poorly graded gravel"},
        {"SandCu6", Shares(0.0, 0.9, 6.0, 2.0), "SW", "well-graded sand"},
        {"SandCuJustBelow6", Shares(0.0, 0.9, 5.999, 2.0), "SP", "poorly graded sand"},
        {"Cc1", Shares(0.0, 0.9, 8.0, 1.0), "SW", "well-graded sand"},
        {"CcJustBelow1", Shares(0.0, 0.9, 8.0, 0.999), "SP", "poorly graded sand"},
        {"Cc3", Shares(0.0, 0.9, 8.0, 3.0), "SW", "well-graded sand"},
        {"CcJustAbove3", Shares(0.0, 0.9, 8.0, 3.001), "SP", "poorly graded sand"},
        {"CoarseInFinesJustBelow15", Shares(0.8501, 0.1499),
         "ML, CL, MH or CH: needs Atterberg limits", "silt or clay"},
        {"CoarseInFines15", Shares(0.85, 0.15), "ML, CL, MH or CH: needs Atterberg limits",
         "silt or clay with sand"},
        {"CoarseInFines30", Shares(0.70, 0.30), "ML, CL, MH or CH: needs Atterberg limits",
         "sandy silt or clay"},
        {"FinesSandEqualsGravel",
         [] {
             UscsShares shares = Shares(0.8, 0.1);
             shares.Gravel = 0.1;
             return shares;
         }(),
         "ML, CL, MH or CH: needs Atterberg limits", "silt or clay with sand"},
    };
    for (const auto& c : cases) {
        const UscsGroup group = ClassifyUscs(c.Shares);
        EXPECT_EQ(group.SymbolText(), c.Symbol) << c.Name;
        EXPECT_EQ(group.NameText(), c.GroupName) << c.Name;
    }
}

TEST(UscsGroup, CoefficientsOutOfReachAreNotWellGraded) {
    UscsShares shares = Shares(0.0, 0.9);
    shares.Cu.reset();
    shares.Cc.reset();
    EXPECT_EQ(ClassifyUscs(shares).Symbol, "SP");
}

TEST(UscsGroup, OversizeIsNamedNotClassified) {
    UscsShares shares = Shares(0.0, 0.1, 5.0, 1.5);
    shares.Boulders = 0.1;
    EXPECT_EQ(ClassifyUscs(shares).NameText(), "well-graded gravel, with boulders");
    shares.AnyFinerThan75 = false;
    const UscsGroup none = ClassifyUscs(shares);
    EXPECT_EQ(none.Symbol, "");
    EXPECT_FALSE(none.NeedsAtterbergLimits);
    EXPECT_EQ(none.NameText(), "no material finer than 75 mm, with boulders");
}

} // namespace
} // namespace Kolvaro
