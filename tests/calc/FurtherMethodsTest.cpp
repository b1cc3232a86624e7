// The further methods from the literature: every K, diameter and porosity value pinned against an
// independent exact computation, each refusal, the range data against the range texts shown, the
// range verdicts and the run's water.
//
// Source of the golden numbers: golden/compute_further_golden.py (rational and 60-digit decimal
// arithmetic, no code shared with the engine), which writes golden/FurtherGoldenCases.inc.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/FurtherMethods.h"
#include "calc/NumberText.h"
#include "calc/Water.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {

// Test names and failure messages show a method by its name.
void PrintTo(const FurtherMethodRecord& record, std::ostream* os) {
    *os << record.Name;
}

namespace {

// As in GoldenValuesTest: the engine's 64-bit arithmetic strays from the exact values by some
// 1e-15; a constant changed in its fifth digit moves a value by 1e-5 or more.
constexpr double RelativeTolerance = 1e-12;

struct GoldenFurtherMethod {
    bool HasK;
    double K;
    std::vector<double> Diameters;
    std::vector<double> Parameters;
};

struct GoldenFurtherCase {
    const char* Name;
    Testing::Rows Rows;
    const char* Porosity;
    std::array<GoldenFurtherMethod, FurtherMethodCount> Methods;
};

void PrintTo(const GoldenFurtherCase& golden, std::ostream* os) {
    *os << golden.Name;
}

const GoldenFurtherCase FurtherGoldenCases[] = {
#include "tests/calc/golden/FurtherGoldenCases.inc"
};

CalcState RunOrFail(const Testing::Rows& rows, const std::string& porosity = "",
                    const Water& water = Water{}) {
    CalcInput input = Testing::InputFromRows(rows);
    input.Porosity = porosity;
    CalcState state;
    const std::optional<CalcError> failed = RunCalculation(state, input, water);
    EXPECT_FALSE(failed) << failed->Message;
    return state;
}

void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, RelativeTolerance * std::abs(expected)) << what;
}

class FurtherGoldenTest : public ::testing::TestWithParam<GoldenFurtherCase> {};

TEST_P(FurtherGoldenTest, MatchesTheExactComputation) {
    const GoldenFurtherCase& golden = GetParam();
    const CalcState state = RunOrFail(golden.Rows, golden.Porosity);
    const auto results = ComputeFurtherMethods(state);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const FurtherMethodResult& result = results[i];
        const GoldenFurtherMethod& expected = golden.Methods[i];
        SCOPED_TRACE(std::string(result.Name));
        ASSERT_EQ(result.K.has_value(), expected.HasK) << result.Refusal;
        EXPECT_EQ(result.Refusal.empty(), expected.HasK);
        if (expected.HasK)
            ExpectNear(*result.K, expected.K, "K");
        ASSERT_EQ(result.Diameters.size(), expected.Diameters.size());
        for (std::size_t j = 0; j < expected.Diameters.size(); ++j)
            ExpectNear(result.Diameters[j].Value, expected.Diameters[j],
                       std::string(result.Diameters[j].Symbol));
        ASSERT_EQ(result.Parameters.size(), expected.Parameters.size());
        for (std::size_t j = 0; j < expected.Parameters.size(); ++j)
            ExpectNear(result.Parameters[j].Value, expected.Parameters[j],
                       std::string(result.Parameters[j].Symbol));
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, FurtherGoldenTest, ::testing::ValuesIn(FurtherGoldenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

const FurtherMethodResult& ResultOf(const std::array<FurtherMethodResult, FurtherMethodCount>& all,
                                    FurtherMethod method) {
    return all[static_cast<std::size_t>(method)];
}

// The d-values come from the run's own interpolation: d10 is the run's D10 to the bit.
TEST(FurtherMethodsTest, ReadsTheRunsOwnD10) {
    for (const auto& rows : {Testing::EightRowSample, Testing::FineCurve}) {
        const CalcState state = RunOrFail(rows);
        const auto results = ComputeFurtherMethods(state);
        for (FurtherMethod method :
             {FurtherMethod::HazenSimplified, FurtherMethod::Barr, FurtherMethod::Chapuis,
              FurtherMethod::Navfac, FurtherMethod::AlyamaniSen}) {
            const FurtherMethodResult& result = ResultOf(results, method);
            ASSERT_FALSE(result.Diameters.empty());
            EXPECT_EQ(result.Diameters[0].Symbol, "d10");
            EXPECT_EQ(result.Diameters[0].Value, state.D10) << result.Name;
        }
    }
}

// Nothing of the run's record changes, so the ten methods' results stay as they were.
TEST(FurtherMethodsTest, LeavesTheRunsRecordAlone) {
    const CalcState state = RunOrFail(Testing::EightRowSample);
    const CalcState before = state;
    (void)ComputeFurtherMethods(state);
    EXPECT_EQ(state.DiameterQueryFraction, before.DiameterQueryFraction);
    EXPECT_EQ(state.LowerDiameter, before.LowerDiameter);
}

TEST(FurtherMethodsTest, AlyamaniSenRefusesANegativeBracket) {
    // Vukovic & Soro's Example 2: d10 = 0.014 mm, d50 far above 5.44 d10.
    const CalcState state = RunOrFail(Testing::Rows{{"0", "0.001"},
                                                    {"5", "0.0025"},
                                                    {"10", "0.014"},
                                                    {"20", "0.039"},
                                                    {"40", "0.12"},
                                                    {"60", "0.3"},
                                                    {"80", "0.85"},
                                                    {"100", "5"}});
    const auto results = ComputeFurtherMethods(state);
    const FurtherMethodResult& result = ResultOf(results, FurtherMethod::AlyamaniSen);
    EXPECT_FALSE(result.K);
    EXPECT_EQ(result.Refusal, "d50 = 0.1897 mm is more than 5.44 times d10 = 0.0140 mm: the "
                              "bracket I0 + 0.025 (d50 − d10) = -2.55E-02 mm is negative");
    ASSERT_EQ(result.Diameters.size(), 2u); // the values that led to the refusal stay shown
}

// A curve that does not reach 5 % and 95 % finer (the run accepts only 0 to 100 %, so the
// record is set up by hand): the methods that need those d-values refuse, naming them; the
// others still apply, and NAVFAC's d10/d5 clause goes unchecked.
TEST(FurtherMethodsTest, DValuesOutsideTheCurveGiveNoK) {
    CalcState state = RunOrFail(Testing::EightRowSample);
    state.Curve.Points = {{0.1, 0.1}, {0.5, 0.4}, {0.9, 2.0}};
    state.RowCount = 3;
    const auto results = ComputeFurtherMethods(state);
    const FurtherMethodResult& krumbein = ResultOf(results, FurtherMethod::KrumbeinMonk);
    EXPECT_FALSE(krumbein.K);
    EXPECT_EQ(krumbein.Refusal,
              "d5 and d95 lie outside the curve, whose points run from 10 % to 90 % finer");
    EXPECT_TRUE(krumbein.Diameters.empty());
    const FurtherMethodResult& navfac = ResultOf(results, FurtherMethod::Navfac);
    ASSERT_TRUE(navfac.K);
    EXPECT_EQ(navfac.Verdict.Kind, FurtherRangeKind::Outside); // d10 = 0.1 is not above 0.1
    const FurtherMethodResult& hazen = ResultOf(results, FurtherMethod::HazenSimplified);
    ASSERT_TRUE(hazen.K);
    EXPECT_DOUBLE_EQ(*hazen.K, 0.01); // d10 is the first point, an exact hit
    state.Curve.Points = {{0.2, 0.1}, {0.5, 0.4}, {1.0, 2.0}};
    const auto shorter = ComputeFurtherMethods(state);
    const FurtherMethodResult& barr = ResultOf(shorter, FurtherMethod::Barr);
    EXPECT_FALSE(barr.K);
    EXPECT_EQ(barr.Refusal,
              "d10 lies outside the curve, whose points run from 20 % to 100 % finer");
}

// Fluid methods scale with g/ν of the run's water, by 1.14/ν(T) against the fixed water; the
// direct formulas do not move at all.
TEST(FurtherMethodsTest, TheRunsWaterScalesOnlyTheFluidMethods) {
    const std::optional<Water> cold = Water::AtTemperature(10.0);
    ASSERT_TRUE(cold);
    const auto fixed = ComputeFurtherMethods(RunOrFail(Testing::EightRowSample));
    const auto at10 = ComputeFurtherMethods(RunOrFail(Testing::EightRowSample, "", *cold));
    const double scale = Viscosity / cold->Viscosity();
    std::vector<std::string> fluid;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        SCOPED_TRACE(std::string(fixed[i].Name));
        ASSERT_TRUE(fixed[i].K && at10[i].K);
        if (fixed[i].UsesRunWater) {
            fluid.emplace_back(fixed[i].Name);
            EXPECT_NEAR(*at10[i].K / *fixed[i].K, scale, 1e-14);
        } else {
            EXPECT_EQ(*at10[i].K, *fixed[i].K);
        }
    }
    EXPECT_EQ(fluid, (std::vector<std::string>{"Kozeny-Carman", "Kozeny-Carman (Carrier)",
                                               "Zamarin", "Barr", "Krumbein & Monk"}));
}

// The numeric clauses of each range text, read back from the text, are the method's bounds, and
// what remains is its soil clause. A clause is "L op q op U[ mm]" or "q op U[ mm]".
class FurtherRangeTextTest : public ::testing::TestWithParam<FurtherMethodRecord> {};

TEST_P(FurtherRangeTextTest, TextAndBoundsAgree) {
    const FurtherMethodRecord& record = GetParam();
    std::string text(record.RangeText);
    std::string soil;
    if (const std::size_t semicolon = text.find("; "); semicolon != std::string::npos) {
        soil = text.substr(semicolon + 2);
        text.resize(semicolon);
    } else if (record.Bounds.empty()) {
        soil = text;
        text.clear();
    }
    EXPECT_EQ(soil, record.SoilClause);
    const std::regex clause(R"(^(?:([0-9.]+) (<|≤) )?(d10/d5|d10|U|e) (<|≤) ([0-9.]+)( mm)?$)");
    std::vector<std::string> clauses;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t comma = text.find(", ", start);
        clauses.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 2;
    }
    ASSERT_EQ(clauses.size(), record.Bounds.size()) << record.RangeText;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        const FurtherBound& bound = record.Bounds[i];
        std::smatch m;
        ASSERT_TRUE(std::regex_match(clauses[i], m, clause)) << clauses[i];
        EXPECT_EQ(m[3].str(), FurtherQuantitySymbol(bound.Quantity));
        const std::string op = bound.Inclusive ? "≤" : "<";
        EXPECT_EQ(m[4].str(), op);
        EXPECT_EQ(m[5].str(), bound.UpperText);
        ASSERT_TRUE(bound.Upper);
        EXPECT_EQ(std::stod(m[5].str()), *bound.Upper);
        EXPECT_EQ(m[6].matched, bound.Quantity == FurtherQuantity::D10) << "unit of " << clauses[i];
        EXPECT_EQ(m[1].matched, bound.Lower.has_value());
        if (bound.Lower) {
            EXPECT_EQ(m[1].str(), bound.LowerText);
            EXPECT_EQ(m[2].str(), op);
            EXPECT_EQ(std::stod(m[1].str()), *bound.Lower);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, FurtherRangeTextTest, ::testing::ValuesIn(FurtherMethodData),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.Name)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

struct VerdictCase {
    const char* Name;
    FurtherMethod Method;
    FurtherRangeValues Values;
    FurtherRangeKind Kind;
    const char* Text;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.Name;
}

class FurtherVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(FurtherVerdictTest, NamesTheClause) {
    const VerdictCase& c = GetParam();
    const FurtherRangeVerdict verdict =
        EvaluateFurtherRange(FurtherMethodRecordOf(c.Method), c.Values);
    EXPECT_EQ(verdict.Kind, c.Kind);
    EXPECT_EQ(verdict.Text(), c.Text);
}

using M = FurtherMethod;
using K = FurtherRangeKind;
const VerdictCase VerdictCases[] = {
    {"HazenD10Below",
     M::HazenSimplified,
     {.D10 = 0.05, .Uniformity = 3.0},
     K::Outside,
     "Outside range: d10 = 0.0500 mm is below 0.1 mm"},
    {"HazenBothFail",
     M::HazenSimplified,
     {.D10 = 3.5, .Uniformity = 5.107},
     K::Outside,
     "Outside range: d10 = 3.5000 mm is above 3 mm; U = 5.107 is above 5"},
    {"HazenStrictLimitReached",
     M::HazenSimplified,
     {.D10 = 0.1, .Uniformity = 5.0},
     K::Outside,
     "Outside range: d10 = 0.1000 mm is not above 0.1 mm; U = 5.000 is not below 5"},
    {"HazenJustInsideShowsMoreDecimals",
     M::HazenSimplified,
     {.D10 = 0.100001, .Uniformity = 2.0},
     K::PartlyChecked,
     "Partly checked: d10 = 0.100001 mm, U = 2.000; not checked: loose packing (porosity near its "
     "largest)"},
    {"ChapuisInclusiveLimitsHold",
     M::Chapuis,
     {.D10 = 0.13, .VoidRatio = 1.5},
     K::PartlyChecked,
     "Partly checked: d10 = 0.1300 mm, e = 1.500; not checked: sands, gravels and natural "
     "non-plastic silty soils, not crushed or plastic soils"},
    {"ChapuisVoidRatioBelow",
     M::Chapuis,
     {.D10 = 0.5, .VoidRatio = 0.3999},
     K::Outside,
     "Outside range: e = 0.3999 is below 0.4"},
    {"NavfacWithin",
     M::Navfac,
     {.D10 = 0.2, .Uniformity = 3.0, .VoidRatio = 0.5, .D10OverD5 = 1.2},
     K::Within,
     "Within range: e = 0.500, d10 = 0.2000 mm, U = 3.000, d10/d5 = 1.200"},
    {"NavfacWithoutD5",
     M::Navfac,
     {.D10 = 0.2, .Uniformity = 3.0, .VoidRatio = 0.5},
     K::PartlyChecked,
     "Partly checked: e = 0.500, d10 = 0.2000 mm, U = 3.000; not checked: d10/d5 (not read from "
     "the curve)"},
    {"NavfacRatioAbove",
     M::Navfac,
     {.D10 = 0.2, .Uniformity = 3.0, .VoidRatio = 0.5, .D10OverD5 = 1.4000001},
     K::Outside,
     "Outside range: d10/d5 = 1.4000001 is above 1.4"},
    {"KozenyCarmanDescriptive",
     M::KozenyCarman,
     {.D10 = 0.2},
     K::Descriptive,
     "Descriptive only: not checked: coarse sands"},
};

INSTANTIATE_TEST_SUITE_P(Clauses, FurtherVerdictTest, ::testing::ValuesIn(VerdictCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The eight-row sample on the ranges: U = 5.107 is above Hazen's 5, d10/d5 above NAVFAC's 1.4.
TEST(FurtherMethodsTest, EightRowSampleVerdicts) {
    const auto results = ComputeFurtherMethods(RunOrFail(Testing::EightRowSample));
    EXPECT_EQ(ResultOf(results, M::HazenSimplified).Verdict.Text(),
              "Outside range: U = 5.107 is above 5");
    EXPECT_EQ(ResultOf(results, M::Navfac).Verdict.Text(),
              "Outside range: d10/d5 = 1.542 is above 1.4");
    EXPECT_EQ(ResultOf(results, M::Chapuis).Verdict.Kind, K::Outside); // d10 0.1261 < 0.13
    EXPECT_EQ(ResultOf(results, M::Shepherd).Verdict.Kind, K::Descriptive);
    for (const FurtherMethodResult& result : results)
        EXPECT_FALSE(result.CitationKey.empty()) << result.Name;
}

// A curve of huge diameters that the ten still carry: with a porosity of 0, NAVFAC's
// d10^(10^0.5504) is beyond a double, and the method says so rather than showing an infinity.
TEST(FurtherMethodsTest, AnOverflowIsARefusal) {
    const CalcState state = RunOrFail(Testing::Rows{{"0", "1e100"}, {"100", "1e110"}}, "0");
    const auto results = ComputeFurtherMethods(state);
    const FurtherMethodResult& navfac = ResultOf(results, M::Navfac);
    EXPECT_FALSE(navfac.K);
    EXPECT_EQ(navfac.Refusal, "K is beyond the range of numbers for this sample");
    for (const FurtherMethodResult& result : results) {
        if (result.K) {
            EXPECT_TRUE(std::isfinite(*result.K)) << result.Name;
        }
    }
}

// Random accepted curves and porosities from 0 to just below 1: every K given is finite and not
// negative, every refusal has a reason, every value shown is finite.
TEST(FurtherMethodsTest, RandomCurvesGiveFiniteValuesOrReasons) {
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> logDiameter(-4.0, 3.0);
    std::uniform_int_distribution<int> rowCount(2, MaxSieveRows);
    const char* const porosities[] = {"", "", "0", "0.3", "0.9999"};
    for (int run = 0; run < 500; ++run) {
        const int count = rowCount(random);
        std::vector<double> diameters;
        for (int i = 0; i < count; ++i)
            diameters.push_back(std::pow(10.0, logDiameter(random)));
        std::sort(diameters.begin(), diameters.end());
        if (std::adjacent_find(diameters.begin(), diameters.end()) != diameters.end())
            continue;
        Testing::Rows rows;
        for (int i = 0; i < count; ++i)
            rows.emplace_back(i == count - 1 ? "100" : std::to_string(100 * i / (count - 1)),
                              FormatPlain(diameters[static_cast<std::size_t>(i)]));
        CalcInput input = Testing::InputFromRows(rows);
        input.Porosity = porosities[run % 5];
        CalcState state;
        if (RunCalculation(state, input))
            continue; // a percent repeated by the integer division
        for (const FurtherMethodResult& result : ComputeFurtherMethods(state)) {
            SCOPED_TRACE(std::string(result.Name) + " on run " + std::to_string(run));
            EXPECT_NE(result.K.has_value(), !result.Refusal.empty());
            if (result.K) {
                EXPECT_TRUE(std::isfinite(*result.K) && *result.K >= 0.0) << *result.K;
            }
            for (const FurtherValue& value : result.Diameters)
                EXPECT_TRUE(std::isfinite(value.Value) && value.Value > 0.0) << value.Symbol;
            for (const FurtherValue& value : result.Parameters)
                EXPECT_TRUE(std::isfinite(value.Value)) << value.Symbol;
        }
    }
}

} // namespace
} // namespace Kolvaro
