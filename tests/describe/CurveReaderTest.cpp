#include <gtest/gtest.h>

#include <cmath>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "describe/CurveReader.h"
#include "describe/GradationValues.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::Rows;

// The sample files in examples/, as the form's rows.
const Rows FineSandWithSilt = {{"0", "0.002"},  {"3", "0.005"},  {"8", "0.01"},   {"15", "0.02"},
                               {"24", "0.045"}, {"30", "0.075"}, {"48", "0.106"}, {"72", "0.15"},
                               {"88", "0.25"},  {"97", "0.425"}, {"100", "0.85"}};
const Rows SandyGravel = {{"0", "0.15"},  {"2", "0.3"},   {"6", "0.6"},  {"12", "1.18"},
                          {"20", "2.36"}, {"30", "4.75"}, {"42", "9.5"}, {"55", "19"},
                          {"78", "37.5"}, {"93", "63"},   {"100", "75"}};
const Rows TwoRows = {{"0", "0.1"}, {"100", "2"}};

CalcState Calculated(const Rows& rows) {
    CalcState state;
    SetMethodNames(state);
    EXPECT_FALSE(RunCalculation(state, Testing::InputFromRows(rows)).has_value());
    return state;
}

struct NamedRows {
    const char* Name;
    const Rows* Sample;
};
const NamedRows Samples[] = {
    {"EightRowSample", &Testing::EightRowSample},
    {"FineCurve", &Testing::FineCurve},
    {"FineSandWithSilt", &FineSandWithSilt},
    {"SandyGravel", &SandyGravel},
    {"TwoRows", &TwoRows},
};

// The reader's d-values are the run's own, to the last bit: same interpolation, same record.
TEST(CurveReader, DValuesAreTheRunsOwn) {
    for (const NamedRows& sample : Samples) {
        SCOPED_TRACE(sample.Name);
        const CalcState state = Calculated(*sample.Sample);
        CurveReader reader(state.Curve);
        EXPECT_EQ(reader.DiameterAt(0.1).Value, state.D10);
        EXPECT_EQ(reader.DiameterAt(0.17).Value, state.D17);
        EXPECT_EQ(reader.DiameterAt(0.2).Value, state.D20);
        EXPECT_EQ(reader.DiameterAt(0.6).Value, state.D60);
        const GradationValues values = ComputeGradationValues(reader);
        EXPECT_EQ(values.D10.Value, state.D10);
        EXPECT_EQ(values.D60.Value, state.D60);
        ASSERT_TRUE(values.Cu.has_value());
        EXPECT_EQ(*values.Cu, state.UniformityRatio) << "Cu is the form's U";
    }
}

// Reading the curve leaves the caller's record as the run left it.
TEST(CurveReader, LeavesTheRunsRecordAlone) {
    const CalcState state = Calculated(Testing::EightRowSample);
    CalcState copy = state;
    CurveReader reader(copy.Curve);
    (void)ComputeGradationValues(reader);
    EXPECT_EQ(copy.DiameterQueryFraction, state.DiameterQueryFraction);
    EXPECT_EQ(copy.LowerDiameter, state.LowerDiameter);
    EXPECT_EQ(copy.UpperDiameter, state.UpperDiameter);
}

// The fraction reading is the inverse of the diameter reading, everywhere on every curve.
TEST(CurveReader, FractionFinerThanInvertsDiameterAt) {
    for (const NamedRows& sample : Samples) {
        SCOPED_TRACE(sample.Name);
        CurveReader reader(Calculated(*sample.Sample).Curve);
        for (int percent = 1; percent <= 99; ++percent) {
            const double fraction = percent / 100.0;
            const double diameter = reader.DiameterAt(fraction).Value;
            EXPECT_NEAR(reader.FractionFinerThan(diameter).Value, fraction, 1e-12) << percent;
        }
    }
}

TEST(CurveReader, SpansOfTheEightRowSample) {
    CurveReader reader(Calculated(Testing::EightRowSample).Curve);
    const struct {
        const char* Name;
        double Fraction;
        CurveSpan Span;
    } diameterCases[] = {
        {"BetweenZeroRowAndFirstMeasured", 0.02, CurveSpan::BelowFirstRow},
        {"OnFirstMeasuredRow", 0.04, CurveSpan::Measured},
        {"JustAboveFirstMeasuredRow", 0.05, CurveSpan::Measured},
        {"OnLastMeasuredRow", 0.92, CurveSpan::Measured},
        {"BetweenLastMeasuredAndHundredRow", 0.95, CurveSpan::AboveLastRow},
    };
    for (const auto& c : diameterCases)
        EXPECT_EQ(reader.DiameterAt(c.Fraction).Span, c.Span) << c.Name;

    const struct {
        const char* Name;
        double Diameter;
        double Fraction;
        CurveSpan Span;
    } fractionCases[] = {
        {"BelowZeroRow", 0.03, 0.0, CurveSpan::Measured},
        {"OnZeroRow", 0.04, 0.0, CurveSpan::Measured},
        {"InsideFirstInterval", 0.05, 0.04 * std::log(0.05 / 0.04) / std::log(0.075 / 0.04),
         CurveSpan::BelowFirstRow},
        {"OnMeasuredRow", 0.075, 0.04, CurveSpan::Measured},
        {"BetweenMeasuredRows", 0.3, 0.2 + 0.25 * std::log(0.3 / 0.21) / std::log(0.425 / 0.21),
         CurveSpan::Measured},
        {"InsideLastInterval", 4.75, 0.92 + 0.08 * std::log(4.75 / 2.0) / std::log(6.3 / 2.0),
         CurveSpan::AboveLastRow},
        {"OnHundredRow", 6.3, 1.0, CurveSpan::Measured},
        {"AboveHundredRow", 75.0, 1.0, CurveSpan::Measured},
    };
    for (const auto& c : fractionCases) {
        const CurveReading reading = reader.FractionFinerThan(c.Diameter);
        EXPECT_NEAR(reading.Value, c.Fraction, 1e-15) << c.Name;
        EXPECT_EQ(reading.Span, c.Span) << c.Name;
    }
}

TEST(CurveReader, TwoRowCurveHasNoMeasuredRow) {
    CurveReader reader(Calculated(TwoRows).Curve);
    EXPECT_EQ(reader.DiameterAt(0.5).Span, CurveSpan::BelowFirstRow);
    EXPECT_NEAR(reader.DiameterAt(0.5).Value, std::sqrt(0.1 * 2.0), 1e-15);
    EXPECT_EQ(reader.FractionFinerThan(1.0).Span, CurveSpan::BelowFirstRow);
}

TEST(CurveReader, ReadableCurves) {
    const auto curve = [](std::initializer_list<SievePoint> points) {
        return SizeCurve{.Points = points};
    };
    const struct {
        const char* Name;
        SizeCurve Curve;
        bool Readable;
    } cases[] = {
        {"TwoRows", curve({{0.0, 0.1}, {1.0, 2.0}}), true},
        {"Empty", curve({}), false},
        {"OneRow", curve({{0.0, 0.1}}), false},
        {"FirstNotZero", curve({{0.1, 0.1}, {1.0, 2.0}}), false},
        {"LastNotOne", curve({{0.0, 0.1}, {0.9, 2.0}}), false},
        {"FirstDiameterZero", curve({{0.0, 0.0}, {1.0, 2.0}}), false},
        {"FractionsNotRising", curve({{0.0, 0.1}, {0.5, 0.2}, {0.5, 0.3}, {1.0, 2.0}}), false},
        {"DiametersNotRising", curve({{0.0, 0.1}, {0.5, 0.2}, {0.7, 0.2}, {1.0, 2.0}}), false},
        {"NaNDiameter", curve({{0.0, 0.1}, {0.5, std::nan("")}, {1.0, 2.0}}), false},
        {"InfiniteLastDiameter", curve({{0.0, 0.1}, {1.0, INFINITY}}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReadableCurve(c.Curve), c.Readable) << c.Name;
}

} // namespace
} // namespace Kolvaro
