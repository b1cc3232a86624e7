#include <gtest/gtest.h>

#include <cmath>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/SizeCurveSteps.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::EightRowSample;
using Testing::FineCurve;
using Testing::InputFromRows;

// The worked examples give five significant digits.
constexpr double RelativeTolerance = 5e-5;

void ExpectNear(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * RelativeTolerance + 1e-12) << what;
}

CalcState Calculated(const Testing::Rows& rows) {
    CalcState state;
    SetMethodNames(state);
    EXPECT_FALSE(RunCalculation(state, InputFromRows(rows)).has_value());
    return state;
}

TEST(SizeCurve, EightRowSampleCharacteristicValues) {
    const CalcState s = Calculated(EightRowSample);
    ExpectNear(0.12613, s.D10, "D10");
    ExpectNear(0.18511, s.D17, "D17");
    EXPECT_EQ(s.D20, 0.21) << "20 % is an exact hit";
    ExpectNear(0.64418, s.D60, "D60");
    ExpectNear(5.1071, s.UniformityRatio, "uniformity");
    ExpectNear(0.35346, s.PorosityUsed, "estimated porosity");
    EXPECT_EQ(s.Clay, 0.0);
    EXPECT_EQ(s.Silt, 0.0);
    ExpectNear(0.96945, s.Sand, "sand");
    ExpectNear(0.030549, s.Gravel, "gravel");
    EXPECT_NEAR(s.Plus3, 0.0, 1e-15);
}

TEST(SizeCurve, FractionAtDiameterOnEightRowSample) {
    CalcState state = Calculated(EightRowSample);
    const struct {
        const char* name;
        double diameter;
        double fraction;
    } cases[] = {
        {"below the first point", 0.03, 0.0},
        {"exact hit on the first point", 0.04, 0.0},
        {"inside the first interval", 0.072, 0.0},
        {"exact hit", 0.075, 0.04},
        {"interpolated", 4.7, 0.96945},
        {"exact hit on the last point", 6.3, 1.0},
        {"above the last point", 10.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double result = FractionAtDiameter(state, c.diameter);
        ExpectNear(c.fraction, result, "fraction");
        EXPECT_EQ(state.FractionQueryDiameter, c.diameter);
        EXPECT_EQ(state.FractionQueryResult, result);
    }
}

TEST(SizeCurve, FineCurveFractionsAndDiameters) {
    const CalcState s = Calculated(FineCurve);
    ExpectNear(0.31801, s.Clay, "clay");
    ExpectNear(0.68199, s.Silt, "silt");
    EXPECT_NEAR(s.Sand, 0.0, 1e-15);
    EXPECT_NEAR(s.Gravel, 0.0, 1e-15);
    EXPECT_NEAR(s.Plus3, 0.0, 1e-15);
    ExpectNear(0.0021544, s.D10, "D10");
    ExpectNear(0.0090266, s.D60, "D60");
    ExpectNear(4.1898, s.UniformityRatio, "uniformity");
    ExpectNear(0.37181, s.PorosityUsed, "estimated porosity");
}

TEST(SizeCurve, TwoPointCurveIsGeometric) {
    CalcState state = Calculated({{"0", "0.1"}, {"100", "10"}});
    for (double f : {0.1, 0.17, 0.2, 0.6})
        ExpectNear(std::pow(0.1, 1 - f) * std::pow(10.0, f), DiameterAtFraction(state, f), "d");
    EXPECT_EQ(FractionAtDiameter(state, 9.99), 0.0) << "0^x stays 0 below the second point";
    EXPECT_EQ(FractionAtDiameter(state, 10.0), 1.0);
    // Last diameter below 75 mm and first above 0.0048 mm: all of it is sand or gravel.
    EXPECT_EQ(state.Clay, 0.0);
    EXPECT_EQ(state.Plus3, 0.0);
    EXPECT_EQ(state.Gravel, 1.0 - (state.Sand + state.Silt + state.Clay));
}

TEST(SizeCurve, CharacteristicPercentsAreExactHits) {
    const CalcState s = Calculated({{"0", "0.01"},
                                    {"10", "0.11"},
                                    {"17", "0.17"},
                                    {"20", "0.23"},
                                    {"60", "0.61"},
                                    {"100", "3"}});
    EXPECT_EQ(s.D10, 0.11);
    EXPECT_EQ(s.D17, 0.17);
    EXPECT_EQ(s.D20, 0.23);
    EXPECT_EQ(s.D60, 0.61);
}

} // namespace
} // namespace Kolvaro
