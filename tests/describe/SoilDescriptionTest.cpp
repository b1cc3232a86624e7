#include <gtest/gtest.h>

#include "describe/SoilDescription.h"
#include "tests/describe/CurveRows.h"

namespace Kolvaro {
namespace {

using Testing::CurveOf;

// One gradation a row, built to reach each branch of the USCS chart (ASTM D2487), of the
// ISO 14688 naming and grading, and the classes of Folk and Ward. The shares behind each
// expectation (of the material finer than 75 mm for USCS, of the whole sample for ISO) are
// noted beside it, as read off the curve by hand.
struct Gradation {
    const char* Name;
    SizeCurve Curve;
    const char* UscsSymbol; // SymbolText()
    const char* UscsName;   // NameText()
    const char* IsoName;    // Text()
    const char* MeanGrade;
    const char* Sorting;
    const char* Skewness;
    const char* Kurtosis;
};

const Gradation Gradations[] = {
    // Fines 3 %, sand 7 %, gravel 90 %; Cu 5.26, Cc 1.21. ISO sand 6.8 %; gravel parts
    // 8 / 38 / 54 %; Cu < 6 with Cc > 1 has no ISO grading term.
    {"WellGradedGravel",
     CurveOf({{0, 0.05}, {3, 0.075}, {10, 4.75}, {30, 12}, {60, 25}, {100, 60}}), "GW",
     "well-graded gravel", "slightly sandy medium to coarse GRAVEL", "pebble", "poorly sorted",
     "very fine skewed", "very leptokurtic"},
    // Sand 30 %, Cu 23.4, Cc 1.09. ISO sand 18 %, cobbles 7 %; Cu > 15, 1 < Cc < 3.
    {"SandyGravelExample",
     CurveOf({{0, 0.15},
              {2, 0.3},
              {6, 0.6},
              {12, 1.18},
              {20, 2.36},
              {30, 4.75},
              {42, 9.5},
              {55, 19},
              {78, 37.5},
              {93, 63},
              {100, 75}}),
     "GW", "well-graded gravel with sand",
     "slightly sandy medium to coarse GRAVEL with cobbles, well graded", "pebble",
     "very poorly sorted", "very fine skewed", "platykurtic"},
    // Sand 3 %, Cu 2.28.
    {"PoorlyGradedGravel",
     CurveOf({{0, 0.07}, {2, 0.075}, {5, 4.75}, {30, 8}, {60, 12}, {100, 20}}), "GP",
     "poorly graded gravel", "medium GRAVEL", "pebble", "moderately well sorted", "fine skewed",
     "platykurtic"},
    // Sand 18 %, Cu 25.3 but Cc 11.3.
    {"PoorlyGradedGravelWithSand",
     CurveOf({{0, 0.07}, {2, 0.075}, {20, 4.75}, {30, 8}, {60, 12}, {100, 20}}), "GP",
     "poorly graded gravel with sand", "slightly sandy medium GRAVEL", "pebble", "poorly sorted",
     "very fine skewed", "very leptokurtic"},
    // Fines 3 %, gravel 10 %, Cu 7.5, Cc 1.2.
    {"WellGradedSand",
     CurveOf({{0, 0.05}, {3, 0.075}, {10, 0.2}, {30, 0.6}, {60, 1.5}, {90, 4.75}, {100, 9.5}}),
     "SW", "well-graded sand", "gravelly medium to coarse SAND", "very coarse sand",
     "poorly sorted", "fine skewed", "mesokurtic"},
    // Gravel 20 %.
    {"WellGradedSandWithGravel",
     CurveOf({{0, 0.05}, {3, 0.075}, {10, 0.2}, {30, 0.6}, {60, 1.5}, {80, 4.75}, {100, 19}}), "SW",
     "well-graded sand with gravel", "gravelly medium to coarse SAND", "very coarse sand",
     "very poorly sorted", "symmetrical", "mesokurtic"},
    // Fines 4 % (on the sieve), gravel 2 %, Cu 5.11, Cc 0.954.
    {"EightRowSample",
     CurveOf({{0, 0.04},
              {4, 0.075},
              {12, 0.15},
              {20, 0.21},
              {45, 0.425},
              {70, 0.85},
              {92, 2},
              {100, 6.3}}),
     "SP", "poorly graded sand", "slightly gravelly medium to coarse SAND, poorly graded",
     "coarse sand", "poorly sorted", "symmetrical", "mesokurtic"},
    // Gravel 20 %, Cu 2, Cc 0.89; ISO medium sand 74 % of the sand.
    {"PoorlyGradedSandWithGravel",
     CurveOf({{0, 0.06}, {2, 0.075}, {10, 0.3}, {30, 0.4}, {60, 0.6}, {80, 4.75}, {100, 12}}), "SP",
     "poorly graded sand with gravel", "gravelly medium SAND, poorly graded", "coarse sand",
     "poorly sorted", "very coarse skewed", "platykurtic"},
    // Cu 10 but Cc 0.225: SP; for ISO 6 <= Cu <= 15 with Cc < 1.
    {"MediumGradedSand",
     CurveOf({{0, 0.05}, {2, 0.075}, {10, 0.1}, {30, 0.15}, {60, 1.0}, {100, 2}}), "SP",
     "poorly graded sand", "fine to coarse SAND, medium graded", "medium sand", "poorly sorted",
     "fine skewed", "very platykurtic"},
    // Cu 50, Cc 0.034; USCS sand 50.1 % over gravel 46.9 %, ISO gravel 55 % over sand 43 %.
    {"GapGraded",
     CurveOf({{0, 0.05}, {3, 0.075}, {10, 0.2}, {40, 0.3}, {45, 2}, {60, 10}, {100, 20}}), "SP",
     "poorly graded sand with gravel", "very sandy medium GRAVEL, gap graded", "granule",
     "very poorly sorted", "very fine skewed", "very platykurtic"},
    // Fines 8 %, gravel 10 %, Cu 10, Cc 1.23; ISO silt 7.3 %, gravel 27 %.
    {"WellGradedSandWithFines",
     CurveOf({{0, 0.01}, {8, 0.075}, {10, 0.1}, {30, 0.35}, {60, 1}, {90, 4.75}, {100, 9.5}}),
     "SW-SM or SW-SC: needs Atterberg limits", "well-graded sand with silt or with clay",
     "slightly silty gravelly medium to coarse SAND", "coarse sand", "very poorly sorted",
     "symmetrical", "mesokurtic"},
    // Fines 8 %, gravel 20 %, Cu 2.5.
    {"PoorlyGradedSandWithFinesAndGravel",
     CurveOf({{0, 0.01}, {8, 0.075}, {10, 0.2}, {30, 0.3}, {60, 0.5}, {80, 4.75}, {100, 10}}),
     "SP-SM or SP-SC: needs Atterberg limits",
     "poorly graded sand with silt and gravel or with clay and gravel",
     "slightly silty gravelly medium SAND, poorly graded", "coarse sand", "very poorly sorted",
     "very coarse skewed", "mesokurtic"},
    // Fines 6 %, sand 19 %, Cu 20, Cc 1.8.
    {"WellGradedGravelWithFinesAndSand",
     CurveOf({{0, 0.01}, {6, 0.075}, {10, 1.0}, {25, 4.75}, {30, 6}, {60, 20}, {100, 60}}),
     "GW-GM or GW-GC: needs Atterberg limits",
     "well-graded gravel with silt and sand or with clay and sand",
     "slightly silty slightly sandy medium to coarse GRAVEL, well graded", "pebble",
     "very poorly sorted", "very fine skewed", "very leptokurtic"},
    // Fines 10 % (on the sieve), sand 10 %, Cc 48.
    {"PoorlyGradedGravelWithFines",
     CurveOf({{0, 0.01}, {10, 0.075}, {20, 4.75}, {30, 6}, {60, 10}, {100, 20}}),
     "GP-GM or GP-GC: needs Atterberg limits", "poorly graded gravel with silt or with clay",
     "slightly sandy slightly silty medium GRAVEL", "pebble", "very poorly sorted",
     "very fine skewed", "extremely leptokurtic"},
    // Fines 20 %, sand 20 %, gravel 60 %.
    {"SiltyOrClayeyGravelWithSand", CurveOf({{0, 0.002}, {20, 0.075}, {40, 4.75}, {100, 30}}),
     "GM or GC: needs Atterberg limits", "silty or clayey gravel with sand",
     "slightly sandy silty medium GRAVEL", "very coarse sand", "extremely poorly sorted",
     "very fine skewed", "platykurtic"},
    // Fines 20 %, sand 50 %, gravel 30 %; ISO sand 40.5 % just over gravel 40.4 %.
    {"SiltyOrClayeySandWithGravel", CurveOf({{0, 0.002}, {20, 0.075}, {70, 4.75}, {100, 20}}),
     "SM or SC: needs Atterberg limits", "silty or clayey sand with gravel",
     "silty very gravelly fine to coarse SAND, well graded", "coarse sand", "very poorly sorted",
     "fine skewed", "platykurtic"},
    // The fine sand with silt of examples/: fines 30 %, no gravel; ISO silt 28 %.
    {"FineSandWithSiltExample",
     CurveOf({{0, 0.002},
              {3, 0.005},
              {8, 0.01},
              {15, 0.02},
              {24, 0.045},
              {30, 0.075},
              {48, 0.106},
              {72, 0.15},
              {88, 0.25},
              {97, 0.425},
              {100, 0.85}}),
     "SM or SC: needs Atterberg limits", "silty or clayey sand", "silty fine SAND",
     "very fine sand", "poorly sorted", "very fine skewed", "leptokurtic"},
    // Fines 98 %; ISO silt 97 %, sand 3 %.
    {"Silt", CurveOf({{0, 0.002}, {10, 0.004}, {60, 0.02}, {97, 0.063}, {100, 0.1}}),
     "ML, CL, MH or CH: needs Atterberg limits", "silt or clay", "medium to coarse SILT", "silt",
     "poorly sorted", "symmetrical", "platykurtic"},
    // Fines 80.5 %, all of the rest sand; ISO clay 30 %, silt 48 %, sand 22 %.
    {"ClayeySilt", CurveOf({{0, 0.0005}, {30, 0.002}, {78, 0.063}, {100, 0.3}}),
     "ML, CL, MH or CH: needs Atterberg limits", "silt or clay with sand",
     "slightly sandy clayey fine to coarse SILT", "silt", "very poorly sorted", "symmetrical",
     "platykurtic"},
    // ISO clay 60 %, silt 30 %, sand 10 %.
    {"SiltyClay", CurveOf({{0, 0.0002}, {60, 0.002}, {90, 0.063}, {100, 0.2}}),
     "ML, CL, MH or CH: needs Atterberg limits", "silt or clay", "slightly sandy silty CLAY",
     "clay", "very poorly sorted", "very coarse skewed", "platykurtic"},
    // Fines 80 %, sand 2 %, gravel 18 %.
    {"FinesWithGravel", CurveOf({{0, 0.001}, {80, 0.075}, {82, 4.75}, {100, 20}}),
     "ML, CL, MH or CH: needs Atterberg limits", "silt or clay with gravel",
     "slightly clayey slightly gravelly fine to coarse SILT", "silt", "extremely poorly sorted",
     "very coarse skewed", "leptokurtic"},
    // Fines 60 %, sand 35 %, gravel 5 %.
    {"SandyFines", CurveOf({{0, 0.001}, {60, 0.075}, {95, 4.75}, {100, 10}}),
     "ML, CL, MH or CH: needs Atterberg limits", "sandy silt or clay",
     "slightly clayey slightly gravelly slightly sandy fine to coarse SILT", "silt",
     "very poorly sorted", "coarse skewed", "platykurtic"},
    // Fines 55 %, sand 25 %, gravel 20 %.
    {"SandyFinesWithGravel", CurveOf({{0, 0.001}, {55, 0.075}, {80, 4.75}, {100, 20}}),
     "ML, CL, MH or CH: needs Atterberg limits", "sandy silt or clay with gravel",
     "slightly clayey slightly sandy slightly gravelly fine to coarse SILT", "very fine sand",
     "extremely poorly sorted", "coarse skewed", "very platykurtic"},
    // Fines 60 %, sand 5 %, gravel 35 %.
    {"GravellyFines", CurveOf({{0, 0.001}, {60, 0.075}, {65, 4.75}, {100, 30}}),
     "ML, CL, MH or CH: needs Atterberg limits", "gravelly silt or clay",
     "slightly sandy slightly clayey gravelly fine to coarse SILT", "very fine sand",
     "extremely poorly sorted", "very coarse skewed", "very platykurtic"},
    // Fines exactly 50 % (on the sieve), sand 20 %, gravel 30 %.
    {"GravellyFinesWithSand", CurveOf({{0, 0.001}, {50, 0.075}, {70, 4.75}, {100, 30}}),
     "ML, CL, MH or CH: needs Atterberg limits", "gravelly silt or clay with sand",
     "slightly clayey slightly sandy slightly gravelly fine to coarse SILT", "fine sand",
     "extremely poorly sorted", "coarse skewed", "very platykurtic"},
    // 40 % finer than 75 mm: of it sand 12.5 %, gravel 87.5 %, Cu 15.6, Cc 1.08; cobbles 54 %
    // and boulders 6 % of the whole. ISO cobbles 49 %, boulders 19 %, gravel 29 %.
    {"GravelWithCobblesAndBoulders",
     CurveOf({{0, 1}, {5, 4.75}, {20, 50}, {40, 75}, {90, 250}, {100, 400}}), "GW",
     "well-graded gravel, with cobbles and boulders", "gravelly COBBLES with boulders", "cobble",
     "poorly sorted", "very fine skewed", "very leptokurtic"},
    {"NothingFinerThan75", CurveOf({{0, 80}, {100, 300}}), "",
     "no material finer than 75 mm, with cobbles", "COBBLES with boulders", "cobble",
     "moderately well sorted", "symmetrical", "platykurtic"},
};

TEST(SoilDescription, EveryBranch) {
    for (const Gradation& gradation : Gradations) {
        SCOPED_TRACE(gradation.Name);
        const std::optional<SoilDescription> description = DescribeSoil(gradation.Curve);
        ASSERT_TRUE(description.has_value());
        EXPECT_EQ(description->Uscs.SymbolText(), gradation.UscsSymbol);
        EXPECT_EQ(description->Uscs.NameText(), gradation.UscsName);
        EXPECT_EQ(description->Iso.Text(), gradation.IsoName);
        ASSERT_TRUE(description->FolkWard.has_value());
        EXPECT_EQ(description->FolkWard->MeanGrade, gradation.MeanGrade);
        EXPECT_EQ(description->FolkWard->SortingClass, gradation.Sorting);
        EXPECT_EQ(description->FolkWard->SkewnessClass, gradation.Skewness);
        EXPECT_EQ(description->FolkWard->KurtosisClass, gradation.Kurtosis);
    }
}

TEST(SoilDescription, CurveNoRunValidatedGivesNothing) {
    EXPECT_FALSE(DescribeSoil(SizeCurve{}).has_value());
    EXPECT_FALSE(DescribeSoil(CurveOf({{0, 0.1}, {50, 0.1}, {100, 1}})).has_value());
}

} // namespace
} // namespace Kolvaro
