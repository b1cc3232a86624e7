#include <gtest/gtest.h>

#include <cmath>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Kind = FocusField::Kind;
using Testing::EightRowSample;
using Testing::InputFromRows;
using Testing::RecordingWindow;

struct FailureCase {
    const char* name;
    CalcInput input;
    std::string message;
    FocusField focus;
};

CalcInput WithPorosity(CalcInput input, std::string porosity) {
    input.Porosity = std::move(porosity);
    return input;
}

CalcInput WithDia(CalcInput input, int formRow, std::string dia) {
    input.Dia[static_cast<std::size_t>(formRow)] = std::move(dia);
    return input;
}

// Texts too large for a double, as typed or pasted.
const std::string Nines(400, '9');
const std::string TenToThe400 = "1" + std::string(400, '0');

CalcInput RowsAt(std::initializer_list<std::pair<int, std::pair<const char*, const char*>>> rows) {
    CalcInput input;
    for (const auto& [row, texts] : rows) {
        input.Percent[static_cast<std::size_t>(row)] = texts.first;
        input.Dia[static_cast<std::size_t>(row)] = texts.second;
    }
    return input;
}

std::vector<FailureCase> FailureCases() {
    CalcInput diaOnly;
    diaOnly.Dia[0] = "0.1";
    const CalcInput sample = InputFromRows(EightRowSample);
    CalcInput hazen = sample;
    hazen.CompactionHazen = "1..2";
    CalcInput uma = sample;
    uma.CompactionUma = ".";
    CalcInput hazenHuge = sample;
    hazenHuge.CompactionHazen = "1e309";
    CalcInput umaHuge = sample;
    umaHuge.CompactionUma = Nines;
    return {
        {"no percent filled, even with diameters", diaOnly, "No Size Data Entered!", {}},
        {"descending before the first-percent check",
         InputFromRows({{"5", "0.1"}, {"3", "0.2"}}),
         "Data must be in ascending order!",
         {Kind::Percent, 0}},
        {"equal percents",
         InputFromRows({{"0", "0.1"}, {"10", "0.2"}, {"10", "0.3"}}),
         "Data must be in ascending order!",
         {Kind::Percent, 0}},
        {"equal diameters",
         InputFromRows({{"0", "0.1"}, {"10", "0.1"}, {"100", "0.3"}}),
         "Data must be in ascending order!",
         {Kind::Percent, 0}},
        {"empty diameter reads 0",
         InputFromRows({{"0", "0.1"}, {"10", "0.2"}, {"100", ""}}),
         "Data must be in ascending order!",
         {Kind::Percent, 0}},
        {"first diameter empty",
         InputFromRows({{"0", ""}, {"10", "0.2"}, {"100", "0.3"}}),
         "The diameter for 0% must be greater than 0 !",
         {Kind::Dia, 0}},
        {"first percent not 0",
         InputFromRows({{"5", "0.1"}, {"10", "0.2"}, {"100", "0.3"}}),
         "The first percent must be 0 !",
         {Kind::Percent, 0}},
        {"last percent not 100",
         InputFromRows({{"0", "0.1"}, {"10", "0.2"}, {"90", "0.3"}}),
         "The last percent must be 100 !",
         {Kind::Percent, 2}},
        {"single row 0",
         InputFromRows({{"0", "0.1"}}),
         "The last percent must be 100 !",
         {Kind::Percent, 0}},
        {"single row 100",
         InputFromRows({{"100", "0.1"}}),
         "The first percent must be 0 !",
         {Kind::Percent, 0}},
        {"gapped rows: focus by filled count",
         RowsAt({{0, {"0", "0.1"}}, {2, {"10", "0.2"}}, {4, {"90", "0.3"}}}),
         "The last percent must be 100 !",
         {Kind::Percent, 2}},
        {"porosity of 1",
         WithPorosity(sample, "1"),
         "Porosity must be less than 1 !",
         {Kind::Porosity, 0}},
        // Inputs the fixed checks do not cover.
        {"percent with two points",
         RowsAt({{0, {"0", "0.1"}}, {3, {"1.2.3", "0.2"}}}),
         "The percent in row 4 is not a number !",
         {Kind::Percent, 3}},
        {"percent 'inf'",
         InputFromRows({{"0", "0.1"}, {"inf", "0.2"}}),
         "The percent in row 2 is not a number !",
         {Kind::Percent, 1}},
        {"porosity '.'",
         WithPorosity(sample, "."),
         "The porosity is not a number !",
         {Kind::Porosity, 0}},
        {"porosity 'nan'",
         WithPorosity(sample, "nan"),
         "The porosity is not a number !",
         {Kind::Porosity, 0}},
        {"negative porosity",
         WithPorosity(sample, "-0.2"),
         "Porosity must not be negative !",
         {Kind::Porosity, 0}},
        {"Hazen factor with two points",
         hazen,
         "The Hazen compaction factor is not a number !",
         {Kind::CompactionHazen, 0}},
        {"Uma factor '.'",
         uma,
         "The Uma compaction factor is not a number !",
         {Kind::CompactionUma, 0}},
        {"percent 1e309",
         InputFromRows({{"0", "0.1"}, {"1e309", "0.2"}}),
         "The percent in row 2 is too large !",
         {Kind::Percent, 1}},
        {"percent of 400 nines in a gapped row",
         RowsAt({{0, {"0", "0.1"}}, {5, {Nines.c_str(), "0.2"}}}),
         "The percent in row 6 is too large !",
         {Kind::Percent, 5}},
        {"porosity 1e309",
         WithPorosity(sample, "1e309"),
         "The porosity is too large !",
         {Kind::Porosity, 0}},
        {"porosity of 400 nines",
         WithPorosity(sample, Nines),
         "The porosity is too large !",
         {Kind::Porosity, 0}},
        {"Hazen factor 1e309",
         hazenHuge,
         "The Hazen compaction factor is too large !",
         {Kind::CompactionHazen, 0}},
        {"Uma factor of 400 nines",
         umaHuge,
         "The Uma compaction factor is too large !",
         {Kind::CompactionUma, 0}},
        {"diameter 1e400 in the last row",
         WithDia(sample, 7, "1e400"),
         "The input gives results out of range !",
         {Kind::Dia, 7}},
        {"diameter of 1 and 400 zeros in a gapped row",
         RowsAt({{0, {"0", "0.1"}}, {3, {"50", "0.2"}}, {6, {"100", TenToThe400.c_str()}}}),
         "The input gives results out of range !",
         {Kind::Dia, 6}},
        {"diameter out of range comes before the porosity check",
         WithPorosity(WithDia(sample, 7, "1e400"), "1"),
         "The input gives results out of range !",
         {Kind::Dia, 7}},
        {"the last-percent check comes before the diameter range",
         InputFromRows({{"0", "0.1"}, {"90", "1e400"}}),
         "The last percent must be 100 !",
         {Kind::Percent, 1}},
        {"diameters too large to compute with",
         InputFromRows({{"0", "1e300"}, {"50", "1e305"}, {"100", "1e307"}}),
         "The input gives results out of range !",
         {Kind::Dia, 0}},
        // Below the smallest normal double the curve's logarithms lose their precision.
        {"subnormal diameters",
         InputFromRows({{"0", "5e-324"}, {"100", "1e-323"}}),
         "The input gives results out of range !",
         {Kind::Dia, 0}},
        {"a subnormal first diameter before normal ones",
         InputFromRows({{"0", "1e-310"}, {"50", "0.1"}, {"100", "1"}}),
         "The input gives results out of range !",
         {Kind::Dia, 0}},
    };
}

TEST(CalculationRun, FailuresInCheckOrderWithFocus) {
    for (const FailureCase& c : FailureCases()) {
        SCOPED_TRACE(c.name);
        CalcState state;
        RecordingWindow window;
        const auto error = RunCalculation(state, c.input, &window);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Message, c.message);
        EXPECT_EQ(error->Focus, c.focus);
        EXPECT_EQ(state.MessageText, "\r\n\r\n" + c.message);
        EXPECT_EQ(state.MessageAnswer, "1");
        EXPECT_EQ(state.ResultsVisible, FlagFalse) << "a failed run never shows results";
        ASSERT_FALSE(window.Calls.empty());
        // The error box comes after any fraction captions, then the focus moves (if at all).
        const std::size_t last = window.Calls.size() - 1;
        const std::size_t box = c.focus.Field == Kind::None ? last : last - 1;
        EXPECT_EQ(window.Calls[box], "MessageBox(ERROR,48):\r\n\r\n" + c.message);
        if (c.focus.Field != Kind::None) {
            EXPECT_EQ(window.Calls[last], "Focus " + c.focus.Name());
        }
    }
}

bool AllFinite(const CalcState& s) {
    const double values[] = {s.PorosityUsed,
                             s.UniformityRatio,
                             s.Clay,
                             s.Silt,
                             s.Sand,
                             s.Gravel,
                             s.Plus3,
                             s.D10,
                             s.D17,
                             s.D20,
                             s.D60,
                             s.FractionQueryResult,
                             s.DiameterQueryResult};
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    for (const MethodRecord& m : s.Methods.Records)
        if (!std::isfinite(m.C) || !std::isfinite(m.Phi) || !std::isfinite(m.De) ||
            !std::isfinite(m.K))
            return false;
    return true;
}

// A diameter too large for a double is caught before the fraction captions are written: no
// caption and no field of the record ever holds NaN.
TEST(CalculationRun, OutOfRangeDiameterWritesNoCaption) {
    for (const std::string& dia : {std::string("1e400"), TenToThe400, Nines}) {
        SCOPED_TRACE(dia.substr(0, 10));
        for (const bool afterSuccess : {false, true}) {
            SCOPED_TRACE(afterSuccess ? "after a successful run" : "on a fresh record");
            CalcState state;
            SetMethodNames(state);
            if (afterSuccess) {
                ASSERT_FALSE(RunCalculation(state, InputFromRows(EightRowSample)).has_value());
            }
            RecordingWindow window;
            RunCalculation(state, WithDia(InputFromRows(EightRowSample), 7, dia), &window);
            const std::vector<std::string> expected = {
                "MessageBox(ERROR,48):\r\n\r\nThe input gives results out of range !",
                "Focus Dia(7)"};
            EXPECT_EQ(window.Calls, expected);
            EXPECT_TRUE(AllFinite(state));
        }
    }
}

TEST(CalculationRun, SuccessWindowEffectsInOrder) {
    CalcState state;
    SetMethodNames(state);
    RecordingWindow window;
    ASSERT_FALSE(RunCalculation(state, InputFromRows(EightRowSample), &window).has_value());
    const std::vector<std::string> expected = {
        "ClayPercent=0%",  "SiltPercent=0%", "SandPercent=97%",        "GravelPercent=3%",
        "Plus3Percent=0%", "ShowResults",    "ApplyResultsVisibility", "PrintChk(1)=0",
        "PrintChk(2)=0",   "PrintChk(3)=0",  "PrintChk(4)=0",          "PrintChk(5)=0",
        "PrintChk(6)=0",   "PrintChk(7)=0",  "PrintChk(8)=0",          "PrintChk(9)=0",
        "PrintChk(10)=0"};
    EXPECT_EQ(window.Calls, expected);
    EXPECT_EQ(state.ResultsVisible, FlagTrue);
    EXPECT_EQ(state.RowCount, 8);
    EXPECT_EQ(state.Gravity, 9.81);
    EXPECT_EQ(state.Viscosity, 1.14);
}

TEST(CalculationRun, GappedRowsCloseUp) {
    CalcState state;
    const CalcInput input = RowsAt({{0, {"0", "0.1"}}, {2, {"10", "0.2"}}, {4, {"100", "0.3"}}});
    ASSERT_FALSE(RunCalculation(state, input).has_value());
    ASSERT_EQ(state.Curve.Count(), 3);
    EXPECT_EQ(state.Curve.Point(2).Fraction, 0.1);
    EXPECT_EQ(state.Curve.Point(3).Diameter, 0.3);
}

// What each kind of stop leaves in the record, after a previous successful run.
TEST(CalculationRun, StateLeftWhenARunStops) {
    CalcState state;
    SetMethodNames(state);
    ASSERT_FALSE(RunCalculation(state, InputFromRows(EightRowSample)).has_value());
    const CalcState good = state;

    // No rows: only the constants and RowCount change; the curve stays.
    state.Gravity = 0;
    RunCalculation(state, CalcInput{});
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.Gravity, 9.81);
    EXPECT_EQ(state.Curve.Count(), 8);

    // Out of order: the curve is rebuilt, holding the rows read so far and zeros after.
    RunCalculation(state, InputFromRows({{"0", "0.1"}, {"10", "0.2"}, {"5", "0.3"}, {"100", "1"}}));
    ASSERT_EQ(state.Curve.Count(), 4);
    EXPECT_EQ(state.Curve.Point(3).Fraction, 0.05);
    EXPECT_EQ(state.Curve.Point(4).Fraction, 0.0);
    EXPECT_EQ(state.Curve.Point(4).Diameter, 0.0);
    EXPECT_EQ(state.D10, good.D10) << "nothing computed";

    // Last percent wrong: the curve holds every row.
    RunCalculation(state, InputFromRows({{"0", "0.1"}, {"10", "0.2"}, {"90", "0.3"}}));
    EXPECT_EQ(state.Curve.Point(3).Fraction, 0.9);
    EXPECT_EQ(state.Methods.Method(Hazen).De, good.Methods.Method(Hazen).De);

    // Porosity rejected: fractions, diameters, every De and the uniformity are new, the
    // porosity holds the rejected value, Phi, C, Applicability and K are the old ones.
    CalcInput fine = InputFromRows(Testing::FineCurve);
    fine.Porosity = "1.5";
    RecordingWindow window;
    RunCalculation(state, fine, &window);
    EXPECT_EQ(window.Calls.front(), "ClayPercent=32%") << "captions already written";
    EXPECT_EQ(state.PorosityUsed, 1.5);
    EXPECT_NE(state.Clay, good.Clay);
    EXPECT_NE(state.UniformityRatio, good.UniformityRatio);
    for (int i = 1; i <= MethodCount; ++i) {
        SCOPED_TRACE(i);
        const MethodRecord& now = state.Methods.Method(i);
        const MethodRecord& before = good.Methods.Method(i);
        EXPECT_NE(now.De, before.De);
        EXPECT_EQ(now.Phi, before.Phi);
        EXPECT_EQ(now.C, before.C);
        EXPECT_EQ(now.K, before.K);
        EXPECT_EQ(now.Applicability, before.Applicability);
    }
    EXPECT_EQ(state.ResultsVisible, FlagTrue) << "a failed run leaves the flag alone";
}

TEST(CalculationRun, PorosityZeroIsAccepted) {
    CalcState state;
    EXPECT_FALSE(
        RunCalculation(state, WithPorosity(InputFromRows(EightRowSample), "0")).has_value());
    EXPECT_EQ(state.PorosityUsed, 0.0);
}

} // namespace
} // namespace Kolvaro
