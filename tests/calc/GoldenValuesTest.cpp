// Every value that the results panel shows or the report prints, pinned at full precision for
// the worked examples and for curves just below, at and just above 0.0025 mm, where the
// finest-fraction rules of Kozeny and Zunker switch.
//
// Source of the numbers: golden/compute_golden.py, which computes them from the formulas of
// the methods alone, in exact rational arithmetic with powers and logarithms at 60 decimal
// digits, and shares no code with the engine. It writes golden/GoldenCases.inc, 17
// significant digits a value; rerun it after any deliberate change of a formula.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

// The golden values are exact; the engine's 64-bit arithmetic strays from them by some
// 1e-15 (a few dozen roundings, none amplified). 1e-12 leaves room for another maths
// library, while a constant changed in its fifth digit or a rule that switches moves a value
// by 1e-6 or far more.
constexpr double RelativeTolerance = 1e-12;

struct GoldenFractions {
    double Clay, Silt, Sand, Gravel, Plus3;
};

struct GoldenCurveValues {
    double D10, D17, D20, D60, UniformityRatio, PorosityUsed;
};

struct GoldenMethod {
    double C, Phi, De, K;
};

struct GoldenCase {
    const char* Name;
    Testing::Rows Rows;
    const char* Porosity;
    const char* CompactionHazen;
    const char* CompactionUma;
    GoldenFractions Fractions;
    GoldenCurveValues Curve;
    std::array<GoldenMethod, MethodCount> Methods;
};

void PrintTo(const GoldenCase& golden, std::ostream* os) {
    *os << golden.Name;
}

const GoldenCase GoldenCases[] = {
#include "tests/calc/golden/GoldenCases.inc"
};

// |actual - expected| within RelativeTolerance of scale (the expected value by default).
void ExpectClose(double expected, double actual, const std::string& what, double scale = 0.0) {
    const double allowed = RelativeTolerance * std::max(std::abs(expected), scale);
    EXPECT_LE(std::abs(actual - expected), allowed)
        << what << ": expected " << testing::PrintToString(expected) << ", got "
        << testing::PrintToString(actual);
}

class GoldenValues : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenValues, EveryShownValue) {
    const GoldenCase& golden = GetParam();
    CalcInput input = Testing::InputFromRows(golden.Rows);
    input.Porosity = golden.Porosity;
    input.CompactionHazen = golden.CompactionHazen;
    input.CompactionUma = golden.CompactionUma;
    CalcState s;
    SetMethodNames(s);
    const auto error = RunCalculation(s, input);
    ASSERT_FALSE(error.has_value()) << error->Message;

    // The classes are differences of curve values near 1, so an empty class is a rounding
    // residue: they are measured against the whole sample.
    const GoldenFractions& f = golden.Fractions;
    ExpectClose(f.Clay, s.Clay, "Clay", 1.0);
    ExpectClose(f.Silt, s.Silt, "Silt", 1.0);
    ExpectClose(f.Sand, s.Sand, "Sand", 1.0);
    ExpectClose(f.Gravel, s.Gravel, "Gravel", 1.0);
    ExpectClose(f.Plus3, s.Plus3, "Plus3", 1.0);

    const GoldenCurveValues& c = golden.Curve;
    ExpectClose(c.D10, s.D10, "D10");
    ExpectClose(c.D17, s.D17, "D17");
    ExpectClose(c.D20, s.D20, "D20");
    ExpectClose(c.D60, s.D60, "D60");
    ExpectClose(c.UniformityRatio, s.UniformityRatio, "UniformityRatio");
    ExpectClose(c.PorosityUsed, s.PorosityUsed, "PorosityUsed");

    for (int i = 1; i <= MethodCount; ++i) {
        const GoldenMethod& expected = golden.Methods[static_cast<std::size_t>(i - 1)];
        const MethodRecord& m = s.Methods.Method(i);
        SCOPED_TRACE(m.Name);
        ExpectClose(expected.C, m.C, "C");
        ExpectClose(expected.Phi, m.Phi, "Phi");
        ExpectClose(expected.De, m.De, "De");
        ExpectClose(expected.K, m.K, "K");
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GoldenValues, testing::ValuesIn(GoldenCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace Kolvaro
