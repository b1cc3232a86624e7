#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/Water.h"
#include "calc/WaterViscosity.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;

CalcState Calculated(const CalcInput& input, const std::optional<Water>& water) {
    CalcState state;
    SetMethodNames(state);
    const auto error = water ? RunCalculation(state, input, *water) : RunCalculation(state, input);
    EXPECT_FALSE(error.has_value()) << (error ? error->Message : "");
    return state;
}

CalcInput EightRowWithFactors() {
    CalcInput input = InputFromRows(EightRowSample);
    input.CompactionHazen = "100";
    input.CompactionUma = "600";
    return input;
}

TEST(Water, TemperatureBounds) {
    const struct {
        const char* Name;
        double Temperature;
        bool Accepted;
    } rows[] = {
        {"zero", 0.0, false},
        {"just above zero", std::numeric_limits<double>::denorm_min(), true},
        {"negative", -5.0, false},
        {"hundred", 100.0, true},
        {"just above hundred", std::nextafter(100.0, 200.0), false},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"infinity", std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::optional<Water> water = Water::AtTemperature(row.Temperature);
        ASSERT_EQ(water.has_value(), row.Accepted);
        if (water) {
            EXPECT_EQ(water->Temperature(), row.Temperature);
            EXPECT_EQ(water->Viscosity(), WaterKinematicViscosity(row.Temperature));
        }
    }
    EXPECT_FALSE(Water().Temperature().has_value());
    EXPECT_EQ(Water().Viscosity(), 1.14);
}

// The fixed water leaves every value of the run as a run without a water gives it, to the bit,
// with and without compaction factors.
TEST(Water, FixedWaterChangesNothing) {
    for (const CalcInput& input : {InputFromRows(EightRowSample), EightRowWithFactors()}) {
        const CalcState plain = Calculated(input, std::nullopt);
        const CalcState fixed = Calculated(input, Water());
        EXPECT_EQ(fixed.Viscosity, 1.14);
        EXPECT_EQ(fixed.Gravity, plain.Gravity);
        EXPECT_EQ(fixed.PorosityUsed, plain.PorosityUsed);
        EXPECT_EQ(fixed.UniformityRatio, plain.UniformityRatio);
        for (int i = 1; i <= MethodCount; ++i) {
            SCOPED_TRACE(plain.Methods.Method(i).Name);
            const MethodRecord& a = plain.Methods.Method(i);
            const MethodRecord& b = fixed.Methods.Method(i);
            EXPECT_EQ(a.K, b.K);
            EXPECT_EQ(a.De, b.De);
            EXPECT_EQ(a.C, b.C);
            EXPECT_EQ(a.Phi, b.Phi);
        }
    }
}

// Water at T: every K of the general formula is the fixed water's one times 1.14 / ν(T); a
// compaction factor's K (Hazen's, Uma's) stays as it is, and so do C, Phi and De of all ten.
TEST(Water, EightRowSampleScalesByViscosity) {
    const struct {
        double Temperature; // °C
        double Scale;       // 1.14 / ν(T), to four decimals
    } rows[] = {{10.0, 0.8727}, {15.0, 1.0012}, {20.0, 1.1361}, {25.0, 1.2771}};
    // The two runs round the same products in a different order.
    constexpr double ScaleTolerance = 1e-12; // relative
    const struct {
        const char* Name;
        CalcInput Input;
        CompactionFactors Factors;
    } samples[] = {
        {"no factors", InputFromRows(EightRowSample), {}},
        {"Hazen 100, Uma 600", EightRowWithFactors(), {.Hazen = 100.0, .Uma = 600.0}},
    };
    for (const auto& sample : samples) {
        const CalcState fixed = Calculated(sample.Input, Water());
        for (const auto& row : rows) {
            const Water water = *Water::AtTemperature(row.Temperature);
            const CalcState warm = Calculated(sample.Input, water);
            const double scale = 1.14 / water.Viscosity();
            SCOPED_TRACE(testing::Message() << sample.Name << ", " << row.Temperature << " °C");
            EXPECT_NEAR(scale, row.Scale, 5e-5);
            EXPECT_EQ(warm.Viscosity, water.Viscosity());
            for (int i = 1; i <= MethodCount; ++i) {
                const MethodRecord& a = fixed.Methods.Method(i);
                const MethodRecord& b = warm.Methods.Method(i);
                SCOPED_TRACE(a.Name);
                if (DependsOnViscosity(i, sample.Factors))
                    EXPECT_NEAR(b.K, a.K * scale, std::abs(a.K * scale) * ScaleTolerance);
                else
                    EXPECT_EQ(b.K, a.K);
                EXPECT_EQ(b.De, a.De);
                EXPECT_EQ(b.C, a.C);
                EXPECT_EQ(b.Phi, a.Phi);
            }
        }
    }
}

TEST(Water, OnlyCompactionFactorsBypassTheViscosity) {
    const CompactionFactors none;
    const CompactionFactors both{.Hazen = 100.0, .Uma = 600.0};
    for (int i = 1; i <= MethodCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(DependsOnViscosity(i, none));
        EXPECT_EQ(DependsOnViscosity(i, both), i != Hazen && i != Uma);
    }
    EXPECT_FALSE(DependsOnViscosity(Hazen, {.Hazen = 100.0, .Uma = std::nullopt}));
    EXPECT_TRUE(DependsOnViscosity(Uma, {.Hazen = 100.0, .Uma = std::nullopt}));
    EXPECT_FALSE(DependsOnViscosity(Uma, {.Hazen = std::nullopt, .Uma = 600.0}));
    EXPECT_TRUE(DependsOnViscosity(Hazen, {.Hazen = std::nullopt, .Uma = 600.0}));
}

} // namespace
} // namespace Kolvaro
