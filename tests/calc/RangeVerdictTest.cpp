#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/MethodData.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "calc/RangeVerdict.h"
#include "tests/calc/CalcFixtures.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;

constexpr auto De = RangeQuantity::EffectiveDiameter;
constexpr auto U = RangeQuantity::Uniformity;
constexpr auto D50 = RangeQuantity::MedianDiameter;
constexpr auto Fines = RangeQuantity::FinesShare;

const MethodTexts& DataOf(int method) {
    return MethodData[static_cast<std::size_t>(method - 1)];
}

// Each method's bounds as the data holds them.
TEST(MethodRange, BoundsOfEachMethod) {
    struct Expected {
        int Method;
        std::vector<RangeBound> Bounds;
    };
    const Expected rows[] = {
        {Hazen, {{De, 0.1, 3.0}, {U, std::nullopt, 5.0}}},
        {Slichter, {{De, 0.01, 5.0}}},
        {Terzaghi, {{D50, 0.5, 2.0}, {Fines, std::nullopt, 0.15}}},
        {Beyer, {{De, 0.06, 0.6}, {U, 1.0, 20.0}}},
        {Sauerbrei, {{D50, 0.0625, 2.0}, {De, std::nullopt, 0.5}}},
        {Kruger, {{D50, 0.25, 0.5}, {Fines, std::nullopt, 0.15}, {U, 5.0, std::nullopt}}},
        {Kozeny, {{D50, 0.5, 2.0}, {Fines, std::nullopt, 0.15}}},
        {Zunker, {{D50, 0.125, 0.5}, {Fines, std::nullopt, 0.15}}},
        {Uma, {{D50, 0.0625, 2.0}}},
        {USBR, {{D50, 0.25, 0.5}, {Fines, std::nullopt, 0.15}, {U, std::nullopt, 5.0}}},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(std::string(DataOf(row.Method).Applicability));
        const std::span<const RangeBound> bounds = DataOf(row.Method).Bounds;
        ASSERT_EQ(bounds.size(), row.Bounds.size());
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            EXPECT_EQ(bounds[i].Quantity, row.Bounds[i].Quantity);
            EXPECT_EQ(bounds[i].Lower, row.Bounds[i].Lower);
            EXPECT_EQ(bounds[i].Upper, row.Bounds[i].Upper);
        }
    }
}

// A bound as an applicability text writes it, with the text's symbol for its quantity:
// "0.1 < de < 3", "n < 5", "n > 5".
std::string ClauseOf(const RangeBound& bound, const std::string& symbol) {
    if (bound.Lower && bound.Upper)
        return FormatPlain(*bound.Lower) + " < " + symbol + " < " + FormatPlain(*bound.Upper);
    if (bound.Upper)
        return symbol + " < " + FormatPlain(*bound.Upper);
    return symbol + " > " + FormatPlain(*bound.Lower);
}

// Every clause of a text that holds a number, in order; the others name soil types.
std::vector<std::string> NumericClauses(std::string_view text) {
    std::vector<std::string> clauses;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(", ", start), text.size());
        std::string clause(text.substr(start, comma - start));
        if (clause.starts_with("and "))
            clause.erase(0, 4);
        if (clause.find_first_of("0123456789") != std::string::npos)
            clauses.push_back(clause);
        start = comma + 2;
    }
    return clauses;
}

// The shown text and the checked bounds say the same: each numeric clause of the text is one
// bound, in order, with the same limits. In the texts n is the uniformity, and "de" or "dia."
// the effective diameter.
TEST(MethodRange, EachTextSaysWhatItsBoundsSay) {
    for (int method = 1; method <= MethodCount; ++method) {
        const MethodTexts& data = DataOf(method);
        SCOPED_TRACE(std::string(data.Name) + ": " + std::string(data.Applicability));
        const std::vector<std::string> clauses = NumericClauses(data.Applicability);
        std::vector<RangeBound> numeric;
        for (const RangeBound& bound : data.Bounds)
            if (bound.SoilType.empty())
                numeric.push_back(bound);
        ASSERT_EQ(clauses.size(), numeric.size());
        for (std::size_t i = 0; i < clauses.size(); ++i) {
            const RangeBound& bound = numeric[i];
            if (bound.Quantity == U)
                EXPECT_EQ(clauses[i], ClauseOf(bound, "n"));
            else
                EXPECT_TRUE(clauses[i] == ClauseOf(bound, "de") ||
                            clauses[i] == ClauseOf(bound, "dia."))
                    << clauses[i] << " vs " << ClauseOf(bound, "de");
        }
    }
}

// A state whose de (every method) and uniformity are given; the texts are the program's. Its
// curve is a clean medium sand (d50 = 0.3 mm, no fines) whose d10 is measured and whose first
// interval brings little to any sum.
CalcState StateWith(double de, double uniformity) {
    CalcState state;
    state.Curve.Points = {{0.0, 0.09}, {0.02, 0.1}, {0.5, 0.3}, {1.0, 1.0}};
    state.RowCount = 4;
    SetMethodNames(state);
    SetApplicability(state);
    state.D10 = de;
    state.UniformityRatio = uniformity;
    for (int i = 1; i <= MethodCount; ++i)
        state.Methods.Method(i).De = de;
    return state;
}

// Each bound just inside and just outside; the other quantity well inside.
TEST(RangeVerdict, EachBoundJustInsideAndJustOutside) {
    struct Row {
        const char* Name;
        int Method;
        double De;
        double U;
        RangeOutcome Outcome;
        const char* Reason;
    };
    const auto in = RangeOutcome::Within;
    const auto out = RangeOutcome::Outside;
    const Row rows[] = {
        {"HazenDeAboveLower", Hazen, 0.1001, 3, in, "de = 0.1001, U = 3.000"},
        {"HazenDeAtLower", Hazen, 0.1, 3, out, "de = 0.1000 is not above 0.1"},
        {"HazenDeBelowUpper", Hazen, 2.9999, 3, in, "de = 2.9999, U = 3.000"},
        {"HazenDeAtUpper", Hazen, 3.0, 3, out, "de = 3.0000 is not below 3"},
        {"HazenUBelowUpper", Hazen, 1, 4.999, in, "de = 1.0000, U = 4.999"},
        {"HazenUOverUpper", Hazen, 1, 5.107, out, "U = 5.107 is not below 5"},
        {"HazenBothOutside", Hazen, 0.05, 6, out,
         "de = 0.0500 is not above 0.1; U = 6.000 is not below 5"},
        {"SlichterDeAboveLower", Slichter, 0.0101, 3, in, "de = 0.0101"},
        {"SlichterDeBelowLower", Slichter, 0.0099, 3, out, "de = 0.0099 is not above 0.01"},
        {"SlichterDeBelowUpper", Slichter, 4.9999, 3, in, "de = 4.9999"},
        {"SlichterDeOverUpper", Slichter, 5.0001, 3, out, "de = 5.0001 is not below 5"},
        {"BeyerDeAboveLower", Beyer, 0.0601, 3, in, "de = 0.0601, U = 3.000"},
        {"BeyerDeBelowLower", Beyer, 0.0599, 3, out, "de = 0.0599 is not above 0.06"},
        {"BeyerDeBelowUpper", Beyer, 0.5999, 3, in, "de = 0.5999, U = 3.000"},
        {"BeyerDeOverUpper", Beyer, 0.6001, 3, out, "de = 0.6001 is not below 0.6"},
        {"BeyerUAboveLower", Beyer, 0.2, 1.001, in, "de = 0.2000, U = 1.001"},
        {"BeyerUAtLower", Beyer, 0.2, 1, out, "U = 1.000 is not above 1"},
        {"BeyerUBelowUpper", Beyer, 0.2, 19.999, in, "de = 0.2000, U = 19.999"},
        {"BeyerUOverUpper", Beyer, 0.2, 20.001, out, "U = 20.001 is not below 20"},
        {"SauerbreiDeBelowUpper", Sauerbrei, 0.4999, 3, in, "d50 = 0.3 mm, de = 0.4999"},
        {"SauerbreiDeOverUpper", Sauerbrei, 0.5001, 3, out, "de = 0.5001 is not below 0.5"},
        {"KrugerUAboveLower", Kruger, 0.2, 5.001, in,
         "d50 = 0.3 mm, fines (< 0.0625 mm) = 0 %, U = 5.001"},
        {"KrugerUBelowLower", Kruger, 0.2, 4.999, out, "U = 4.999 is not above 5"},
        {"UsbrUBelowUpper", USBR, 0.2, 4.999, in,
         "d50 = 0.3 mm, fines (< 0.0625 mm) = 0 %, U = 4.999"},
        {"UsbrUOverUpper", USBR, 0.2, 5.001, out, "U = 5.001 is not below 5"},
        // The shown rounding would hide the side: decimals are added.
        {"UsbrUJustBelowRoundsUp", USBR, 0.2, 4.99996, in,
         "d50 = 0.3 mm, fines (< 0.0625 mm) = 0 %, U = 4.99996"},
        {"KrugerUJustAboveRoundsDown", Kruger, 0.2, 5.00004, in,
         "d50 = 0.3 mm, fines (< 0.0625 mm) = 0 %, U = 5.00004"},
        {"UsbrUJustOverRoundsDown", USBR, 0.2, 5.0000001, out, "U = 5.0000001 is not below 5"},
        // Values far beyond any limit in a short form, not dozens of digits or zero.
        {"HazenUHuge", Hazen, 1, 6.3096e60, out, "U = 6.31E+60 is not below 5"},
        {"SlichterDeTiny", Slichter, 1.2589e-300, 3, out, "de = 1.26E-300 is not above 0.01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const RangeVerdict verdict = EvaluateMethodRanges(
            StateWith(row.De, row.U))[static_cast<std::size_t>(row.Method - 1)];
        EXPECT_EQ(verdict.Outcome, row.Outcome);
        EXPECT_EQ(verdict.Reason, row.Reason);
    }
}

// The soil-type bands on d50 and the fines share, each just inside and just outside: a band
// includes its lower limit; "sand and sandy clay" finer than a sand is partly checked.
TEST(RangeVerdict, SoilTypeBandsJustInsideAndJustOutside) {
    struct Row {
        const char* Name;
        int Method;
        std::vector<SievePoint> Curve; // {fraction, diameter}
        RangeOutcome Outcome;
        const char* Reason;
    };
    const auto in = RangeOutcome::Within;
    const auto out = RangeOutcome::Outside;
    const auto partly = RangeOutcome::PartlyChecked;
    // d50 is the diameter at the 50 % row; the first interval holds 2 % and brings little to
    // the sums; no fines.
    auto curve = [](double d50) {
        return std::vector<SievePoint>{
            {0.0, 0.6 * d50}, {0.02, 0.75 * d50}, {0.5, d50}, {1.0, 4.0 * d50}};
    };
    const Row rows[] = {
        {"TerzaghiAtCoarseLower", Terzaghi, curve(0.5), in,
         "d50 = 0.5 mm, fines (< 0.0625 mm) = 0 %"},
        {"TerzaghiBelowCoarse", Terzaghi, curve(0.4999), out,
         "d50 = 0.4999 mm is not a coarse sand (0.5–2 mm)"},
        {"KozenyAtCoarseUpper", Kozeny, curve(2.0), out,
         "d50 = 2 mm is not a coarse sand (0.5–2 mm)"},
        {"KozenyBelowCoarseUpper", Kozeny, curve(1.99), in,
         "d50 = 1.99 mm, fines (< 0.0625 mm) = 0 %"},
        {"ZunkerAtFineLower", Zunker, curve(0.125), in,
         "d50 = 0.125 mm, fines (< 0.0625 mm) = 0 %"},
        {"ZunkerBelowFine", Zunker, curve(0.124), out,
         "d50 = 0.124 mm is not a fine or medium sand (0.125–0.5 mm)"},
        {"ZunkerAtMediumUpper", Zunker, curve(0.5), out,
         "d50 = 0.5 mm is not a fine or medium sand (0.125–0.5 mm)"},
        {"KrugerMediumSandU", Kruger, curve(0.3), out, "U = 1.677 is not above 5"},
        {"UsbrMediumSand", USBR, curve(0.3), in,
         "d50 = 0.3 mm, fines (< 0.0625 mm) = 0 %, U = 1.677"},
        {"UsbrFineSand", USBR, curve(0.2), out, "d50 = 0.2 mm is not a medium sand (0.25–0.5 mm)"},
        {"UmaSand", Uma, curve(1.0), in, "d50 = 1 mm"},
        {"UmaGravel", Uma, curve(3.0), out, "d50 = 3 mm is not a sand (0.0625–2 mm)"},
        {"SauerbreiFinerThanSand",
         Sauerbrei,
         {{0.0, 0.001}, {0.1, 0.002}, {0.5, 0.03}, {1.0, 0.1}},
         partly,
         "not tested: whether a soil finer than sand is a sandy clay needs its plasticity (d50 = "
         "0.03 mm); checked: de = 0.0032"},
        {"SauerbreiGravel", Sauerbrei, curve(3.0), out,
         "d50 = 3 mm is not a sand (0.0625–2 mm); de = 2.4616 is not below 0.5"},
        // Fines read off the drawn curve at 0.0625 mm: 14 % and 16 %.
        {"ZunkerFinesBelowClean",
         Zunker,
         {{0.0, 0.04}, {0.01, 0.045}, {0.5, 0.15}, {1.0, 1.0}},
         in,
         "d50 = 0.15 mm, fines (< 0.0625 mm) = 14 %"},
        {"ZunkerFinesOverClean",
         Zunker,
         {{0.0, 0.04}, {0.03, 0.045}, {0.5, 0.15}, {1.0, 1.0}},
         out,
         "fines (< 0.0625 mm) = 16 % is too much for a clean sand (below 15 %)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        CalcInput input;
        for (std::size_t i = 0; i < row.Curve.size(); ++i) {
            input.Percent[i] = FormatPlain(row.Curve[i].Fraction * 100.0);
            input.Dia[i] = FormatPlain(row.Curve[i].Diameter);
        }
        CalcState state;
        SetMethodNames(state);
        ASSERT_FALSE(RunCalculation(state, input).has_value());
        const RangeVerdict verdict =
            EvaluateMethodRanges(state)[static_cast<std::size_t>(row.Method - 1)];
        EXPECT_EQ(verdict.Outcome, row.Outcome);
        EXPECT_EQ(verdict.Reason, row.Reason);
    }
}

CalcState Calculated(const CalcInput& input) {
    CalcState state;
    SetMethodNames(state);
    const auto error = RunCalculation(state, input);
    EXPECT_FALSE(error.has_value());
    return state;
}

TEST(RangeVerdict, EightRowSample) {
    const CalcState state = Calculated(InputFromRows(EightRowSample));
    const std::array<RangeVerdict, MethodCount> verdicts = EvaluateMethodRanges(state);
    const auto& expected = Testing::EightRowRangeTexts;
    for (int i = 0; i < MethodCount; ++i) {
        SCOPED_TRACE(state.Methods.Method(i + 1).Name);
        EXPECT_EQ(verdicts[static_cast<std::size_t>(i)].Text(), expected[i]);
    }
}

// The Hazen factor divides the shown de by 10; the range is in mm of d10 all the same.
TEST(RangeVerdict, HazenFactorChecksD10) {
    CalcInput input = InputFromRows(EightRowSample);
    input.CompactionHazen = "100";
    const CalcState state = Calculated(input);
    ASSERT_NEAR(state.Methods.Method(Hazen).De, 0.012613, 1e-6);
    EXPECT_EQ(EvaluateMethodRanges(state)[0].Text(), "Outside range: U = 5.107 is not below 5");
}

TEST(RangeSummary, EightRowSampleCountsTheThreeWithin) {
    const CalcState state = Calculated(InputFromRows(EightRowSample));
    RunFindings findings;
    findings.Verdicts = EvaluateMethodRanges(state);
    const RangeSummary summary = SummarizeWithinRange(state, findings);
    // Slichter, Beyer, Sauerbrei; Uma is within but has no K without its factor.
    EXPECT_EQ(summary.Counted, 3);
    EXPECT_EQ(summary.Methods, (std::vector<int>{Slichter, Beyer, Sauerbrei}));
    EXPECT_EQ(summary.WithinNotPositive, 0);
    const MethodTable& m = state.Methods;
    const double mean = std::cbrt(m.Method(Slichter).K * m.Method(Beyer).K * m.Method(Sauerbrei).K);
    EXPECT_NEAR(summary.GeometricMean, mean, mean * 1e-12);
    EXPECT_EQ(summary.Lowest, m.Method(Slichter).K);
    EXPECT_EQ(summary.Highest, m.Method(Beyer).K);
    // exp of the sample standard deviation of ln K.
    const double logs[] = {std::log(m.Method(Slichter).K), std::log(m.Method(Beyer).K),
                           std::log(m.Method(Sauerbrei).K)};
    const double logMean = (logs[0] + logs[1] + logs[2]) / 3.0;
    double squares = 0.0;
    for (double value : logs)
        squares += (value - logMean) * (value - logMean);
    ASSERT_TRUE(summary.GeometricStandardDeviation.has_value());
    EXPECT_NEAR(*summary.GeometricStandardDeviation, std::exp(std::sqrt(squares / 2.0)), 1e-12);

    // With its factor Uma counts as the fourth.
    findings.UmaAvailable = true;
    EXPECT_EQ(SummarizeWithinRange(state, findings).Counted, 4);
}

TEST(RangeSummary, NonPositiveKIsLeftOutAndNoneWithinGivesNoMean) {
    // de 1 and U 3 on a clean medium sand: Hazen, Slichter, Zunker, Uma and USBR within. Hazen's
    // K negative (as a low measured porosity gives), USBR's and Zunker's zero: left out of the
    // mean; Uma has no K without its factor.
    CalcState state = StateWith(1.0, 3.0);
    state.Methods.Method(Hazen).K = -0.01;
    state.Methods.Method(Slichter).K = 0.02;
    state.Methods.Method(USBR).K = 0.0;
    state.Methods.Method(Sauerbrei).K = 0.03; // de 1 is outside Sauerbrei's range
    const auto verdicts = EvaluateMethodRanges(state);
    RunFindings findings;
    findings.Verdicts = verdicts;
    const RangeSummary summary = SummarizeWithinRange(state, findings);
    EXPECT_EQ(summary.Counted, 1);
    EXPECT_EQ(summary.WithinNotPositive, 3);
    EXPECT_EQ(summary.GeometricMean, 0.02);
    EXPECT_FALSE(summary.GeometricStandardDeviation.has_value());

    const RangeSummary none = SummarizeWithinRange(StateWith(100.0, 600.0), verdicts);
    EXPECT_EQ(none.Counted, 0);
    EXPECT_TRUE(std::isfinite(none.GeometricMean));
}

} // namespace
} // namespace Kolvaro
