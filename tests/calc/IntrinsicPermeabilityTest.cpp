#include <gtest/gtest.h>

#include <cmath>

#include "calc/CalculationRun.h"
#include "calc/IntrinsicPermeability.h"
#include "calc/MethodSteps.h"
#include "calc/Water.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;

// Hazen's K of the eight-row sample with the fixed water, by hand:
// k = (1.5892e-2 / 100 m/s) × (1.14e-6 m^2/s) / 9.81 m/s^2 = 1.846776758e-11 m^2 = 18.712465 D.
TEST(IntrinsicPermeability, HandComputedValue) {
    const double k = IntrinsicPermeability(1.5892e-2, 1.14, 9.81);
    EXPECT_DOUBLE_EQ(k, 1.846776758409786e-11);
    EXPECT_DOUBLE_EQ(Darcies(k), 18.71246487350928);
    EXPECT_DOUBLE_EQ(Darcies(9.869233e-13), 1.0);
}

// k of a method of the general formula is C phi de^2 and does not depend on the water the run
// used; k of a compaction factor's K grows with ν, as K stays.
TEST(IntrinsicPermeability, SameForAnyWaterUnlessAFactorGivesK) {
    CalcInput input = InputFromRows(EightRowSample);
    input.CompactionHazen = "100";
    const CompactionFactors factors{.Hazen = 100.0, .Uma = std::nullopt};
    CalcState fixed;
    ASSERT_FALSE(RunCalculation(fixed, input).has_value());
    for (double temperature : {5.0, 20.0, 60.0}) {
        SCOPED_TRACE(temperature);
        const Water water = *Water::AtTemperature(temperature);
        CalcState warm;
        ASSERT_FALSE(RunCalculation(warm, input, water).has_value());
        for (int i = 1; i <= MethodCount; ++i) {
            SCOPED_TRACE(i);
            const double expected =
                DependsOnViscosity(i, factors)
                    ? IntrinsicPermeability(fixed, i)
                    : IntrinsicPermeability(fixed, i) * water.Viscosity() / 1.14;
            EXPECT_NEAR(IntrinsicPermeability(warm, i), expected, std::abs(expected) * 1e-12);
        }
    }
    // Kozeny's, as C phi de^2 in mm^2 times 1e-8 m^2 per (cm/s · mm^2/s per m/s^2).
    const MethodRecord& kozeny = fixed.Methods.Method(Kozeny);
    EXPECT_NEAR(IntrinsicPermeability(fixed, Kozeny),
                kozeny.C * kozeny.Phi * kozeny.De * kozeny.De * 1e-8, 1e-22);
}

} // namespace
} // namespace Kolvaro
