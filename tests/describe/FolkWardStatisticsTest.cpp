#include <gtest/gtest.h>

#include <cmath>

#include "describe/FolkWardClasses.h"
#include "describe/FolkWardStatistics.h"
#include "describe/WentworthScale.h"
#include "tests/describe/CurveRows.h"

namespace Kolvaro {
namespace {

using Testing::CurveOf;

std::optional<FolkWardStatistics> StatisticsOf(const SizeCurve& curve) {
    CurveReader reader(curve);
    return ComputeFolkWardStatistics(ComputeGradationValues(reader));
}

// Folk and Ward (1957) built their measures so that a curve normal in phi gives its own mean,
// nearly its own standard deviation (the inclusive graphic standard deviation is
// sigma (0.99446 / 2 + 1.64485 / 3.3) = 0.99567 sigma), skewness 0 and kurtosis 1.00
// (1.64485 / (1.22 * 0.67449) = 0.99945). A curve normal in phi with mean 2.5 phi and
// sigma 0.6 phi, with rows at the seven percentiles so that every d-value is a row.
TEST(FolkWardStatistics, CurveNormalInPhi) {
    const double mean = 2.5;
    const double sigma = 0.6;
    // Standard normal quantiles of 5, 16, 25 % (the others by symmetry).
    const double z5 = 1.6448536269514722;
    const double z16 = 0.994457883209753;
    const double z25 = 0.6744897501960817;
    // The diameter X % finer has X % of the sample finer, so it is phi(100 - X) counted from
    // the coarse end: phi = mean + sigma z, z of the coarse-end percentile.
    const auto dia = [&](double z) { return std::exp2(-(mean + sigma * z)); };
    const std::optional<FolkWardStatistics> statistics = StatisticsOf(CurveOf({{0, 0.05},
                                                                               {5, dia(z5)},
                                                                               {16, dia(z16)},
                                                                               {25, dia(z25)},
                                                                               {50, dia(0)},
                                                                               {75, dia(-z25)},
                                                                               {84, dia(-z16)},
                                                                               {95, dia(-z5)},
                                                                               {100, 1}}));
    ASSERT_TRUE(statistics.has_value());
    EXPECT_NEAR(statistics->MeanPhi, 2.5, 1e-12);
    EXPECT_NEAR(statistics->SortingPhi, 0.99567 * sigma, 5e-6);
    EXPECT_NEAR(statistics->SkewnessPhi, 0.0, 1e-12);
    EXPECT_NEAR(statistics->Kurtosis, 0.99945, 5e-6);
    EXPECT_NEAR(statistics->MeanMm, std::exp2(-2.5), 1e-12);
    EXPECT_NEAR(statistics->SortingGeometric, std::exp2(0.99567 * sigma), 1e-5);
    EXPECT_EQ(statistics->MeanGrade, "fine sand");
    EXPECT_EQ(statistics->SortingClass, "moderately well sorted");
    EXPECT_EQ(statistics->SkewnessClass, "symmetrical");
    EXPECT_EQ(statistics->KurtosisClass, "mesokurtic");
    EXPECT_FALSE(statistics->RestsOnExtrapolation);
}

// The eight-row sample, worked by hand from its d-values (phi = -log2 d):
// phi5 = -1.6207 (d95 3.0754), phi16 = -0.5511 (d84 1.4652), phi25 = -0.0461 (d75 1.0325),
// phi50 = 1.0344 (d50 0.48820), phi75 = 2.0481 (d25 0.24180), phi84 = 2.4943 (d16 0.17748),
// phi95 = 3.6120 (d5 0.081788).
TEST(FolkWardStatistics, EightRowSample) {
    const std::optional<FolkWardStatistics> statistics = StatisticsOf(CurveOf({{0, 0.04},
                                                                               {4, 0.075},
                                                                               {12, 0.15},
                                                                               {20, 0.21},
                                                                               {45, 0.425},
                                                                               {70, 0.85},
                                                                               {92, 2},
                                                                               {100, 6.3}}));
    ASSERT_TRUE(statistics.has_value());
    EXPECT_NEAR(statistics->MeanPhi, 0.9925, 5e-5);    // (phi16 + phi50 + phi84) / 3
    EXPECT_NEAR(statistics->SortingPhi, 1.5542, 5e-5); // 3.0454 / 4 + 5.2327 / 6.6
    EXPECT_NEAR(statistics->SkewnessPhi, -0.0281, 5e-5);
    EXPECT_NEAR(statistics->Kurtosis, 1.0240, 5e-5); // 5.2327 / (2.44 * 2.0942)
    EXPECT_NEAR(statistics->MeanMm, 0.5026, 5e-5);
    EXPECT_NEAR(statistics->SkewnessGeometric, 0.0281, 5e-5);
    EXPECT_EQ(statistics->MeanGrade, "coarse sand");
    EXPECT_EQ(statistics->SortingClass, "poorly sorted");
    EXPECT_EQ(statistics->SkewnessClass, "symmetrical");
    EXPECT_EQ(statistics->KurtosisClass, "mesokurtic");
    EXPECT_TRUE(statistics->RestsOnExtrapolation) << "d95 lies between the 92 % and 100 % rows";
}

// The worked example of the US Army Corps of Engineers' Coastal Engineering Manual
// (EM 1110-2-1100, Part III, Chapter 1, Example Problem III-1-1, 30 April 2002): a beach sand
// read off its curve as phi5 = 0.56, phi16 = 0.80, phi25 = 0.93, phi50 = 1.37, phi75 = 1.87,
// phi84 = 2.08 and phi95 = 2.48. The manual finds the median 1.37 phi (0.39 mm), the mean
// 1.42 phi (0.37 mm), the skewness 0.055 + 0.078 = 0.13 and the kurtosis 1.92 / 2.29 = 0.84,
// and names it a medium sand (Wentworth), moderately well sorted, fine skewed and platykurtic.
// Its sorting line divides the second term by 6.0 (0.32 + 0.32 = 0.64); with Folk and Ward's
// 6.6 it is 1.28 / 4 + 1.92 / 6.6 = 0.6109, in the same class (0.50 to 0.71). By hand: mean
// 4.25 / 3 = 1.41667, skewness 0.14 / 2.56 + 0.30 / 3.84 = 0.13281, kurtosis
// 1.92 / (2.44 * 0.94) = 0.83711. The rows put each percentile on a row (phiX on the row
// 100 - X % finer), so the curve gives the manual's phi values back exactly.
TEST(FolkWardStatistics, CoastalEngineeringManualExample) {
    const auto dia = [](double phi) { return std::exp2(-phi); };
    const std::optional<FolkWardStatistics> statistics = StatisticsOf(CurveOf({{0, 0.125},
                                                                               {5, dia(2.48)},
                                                                               {16, dia(2.08)},
                                                                               {25, dia(1.87)},
                                                                               {50, dia(1.37)},
                                                                               {75, dia(0.93)},
                                                                               {84, dia(0.80)},
                                                                               {95, dia(0.56)},
                                                                               {100, 1}}));
    ASSERT_TRUE(statistics.has_value());
    EXPECT_NEAR(statistics->MeanPhi, 1.41667, 5e-6);
    EXPECT_NEAR(statistics->MeanMm, 0.37458, 5e-6); // 2^-1.41667, the manual's 0.37 mm
    EXPECT_NEAR(statistics->SortingPhi, 0.61091, 5e-6);
    EXPECT_NEAR(statistics->SkewnessPhi, 0.13281, 5e-6);
    EXPECT_NEAR(statistics->Kurtosis, 0.83711, 5e-6);
    EXPECT_EQ(statistics->MeanGrade, "medium sand");
    EXPECT_EQ(statistics->SortingClass, "moderately well sorted");
    EXPECT_EQ(statistics->SkewnessClass, "fine skewed");
    EXPECT_EQ(statistics->KurtosisClass, "platykurtic");
    EXPECT_FALSE(statistics->RestsOnExtrapolation);
}

// Diameters a step of one double apart leave no room for a spread: whatever comes out is
// a finite number or nothing, never NaN or infinity.
TEST(FolkWardStatistics, NeighbouringDiametersGiveNoNaN) {
    for (const double d : {1e-300, 0.1, 1.0, 1e300}) {
        const std::optional<FolkWardStatistics> statistics =
            StatisticsOf(CurveOf({{0, d}, {100, std::nextafter(d, 2e300)}}));
        if (!statistics)
            continue;
        for (const double value :
             {statistics->MeanPhi, statistics->SortingPhi, statistics->SkewnessPhi,
              statistics->Kurtosis, statistics->MeanMm, statistics->SortingGeometric})
            EXPECT_TRUE(std::isfinite(value)) << d;
    }
}

TEST(FolkWardClasses, LimitsBelongToTheClassAbove) {
    using namespace FolkWardClasses;
    const struct {
        const char* Name;
        std::span<const VerbalClass> Classes;
        double Value;
        const char* Expected;
    } cases[] = {
        {"SortingLowest", Sorting, 0.0, "very well sorted"},
        {"SortingJustBelow035", Sorting, 0.3499, "very well sorted"},
        {"Sorting035", Sorting, 0.35, "well sorted"},
        {"Sorting050", Sorting, 0.50, "moderately well sorted"},
        {"Sorting071", Sorting, 0.71, "moderately sorted"},
        {"Sorting100", Sorting, 1.00, "poorly sorted"},
        {"Sorting200", Sorting, 2.00, "very poorly sorted"},
        {"Sorting400", Sorting, 4.00, "extremely poorly sorted"},
        {"SkewnessStrongCoarse", Skewness, -0.5, "very coarse skewed"},
        {"SkewnessMinus030", Skewness, -0.30, "coarse skewed"},
        {"SkewnessMinus010", Skewness, -0.10, "symmetrical"},
        {"SkewnessZero", Skewness, 0.0, "symmetrical"},
        {"SkewnessPlus010", Skewness, 0.10, "fine skewed"},
        {"SkewnessPlus030", Skewness, 0.30, "very fine skewed"},
        {"KurtosisFlat", Kurtosis, 0.5, "very platykurtic"},
        {"Kurtosis067", Kurtosis, 0.67, "platykurtic"},
        {"Kurtosis090", Kurtosis, 0.90, "mesokurtic"},
        {"Kurtosis111", Kurtosis, 1.11, "leptokurtic"},
        {"Kurtosis150", Kurtosis, 1.50, "very leptokurtic"},
        {"Kurtosis300", Kurtosis, 3.00, "extremely leptokurtic"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ClassOf(c.Classes, c.Value), c.Expected) << c.Name;
}

TEST(WentworthScale, GradeLimitsInMm) {
    const struct {
        double Diameter; // mm
        const char* Expected;
    } cases[] = {
        {0.001, "clay"},      {1.0 / 256, "silt"},
        {0.0624, "silt"},     {0.0625, "very fine sand"},
        {0.125, "fine sand"}, {0.25, "medium sand"},
        {0.5, "coarse sand"}, {1.0, "very coarse sand"},
        {2.0, "granule"},     {4.0, "pebble"},
        {63.9, "pebble"},     {64.0, "cobble"},
        {256.0, "boulder"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(WentworthScale::GradeOf(c.Diameter), c.Expected) << c.Diameter;
}

} // namespace
} // namespace Kolvaro
