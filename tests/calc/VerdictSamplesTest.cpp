// Every method's verdict and the headline mean on the samples a practitioner meets: the eight-row
// sample, the examples, the three validation samples and the soils that the range checks once
// let through (gravels, silts, silty sands, extrapolated diameters).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/CalculationRun.h"
#include "calc/ExtrapolatedDiameter.h"
#include "calc/MethodSteps.h"
#include "calc/RangeSummary.h"
#include "calc/RangeVerdict.h"
#include "calc/RunOutcome.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::InputFromRows;
using Testing::Rows;

char Code(RangeOutcome outcome) {
    switch (outcome) {
    case RangeOutcome::Within:
        return 'W';
    case RangeOutcome::Outside:
        return 'O';
    case RangeOutcome::PartlyChecked:
        return 'P';
    case RangeOutcome::Extrapolated:
        return 'X';
    case RangeOutcome::Descriptive:
        break;
    }
    return 'D';
}

RunOutcome RunSample(const Rows& rows) {
    const CalcInput input = InputFromRows(rows);
    RunOutcome outcome;
    SetMethodNames(outcome.State);
    outcome.Error = RunCalculation(outcome.State, input);
    outcome.Findings = FindingsOf(input, outcome.State, outcome.Succeeded());
    return outcome;
}

// Verdicts in method order (Hazen .. USBR): W within, O outside, P partly checked,
// X extrapolated. Mean: the geometric mean of K over the methods within, cm/s; 0 for none.
TEST(VerdictSamples, EveryMethodAndTheMean) {
    struct Row {
        const char* Name;
        Rows Sample;
        const char* Verdicts;
        double Mean;
    };
    const Row rows[] = {
        {"EightRowSample", Testing::EightRowSample, "OWOWWXOXWO", 0.009498133033778392},
        {"ExampleFineSandWithSilt",
         {{"0", "0.002"},
          {"3", "0.005"},
          {"8", "0.01"},
          {"15", "0.02"},
          {"24", "0.045"},
          {"30", "0.075"},
          {"48", "0.106"},
          {"72", "0.15"},
          {"88", "0.25"},
          {"97", "0.425"},
          {"100", "0.85"}},
         "OWOOWOOOWO",
         4.540002597472431e-05},
        // 70 % gravel: only Slichter's de bound says nothing of the soil.
        {"ExampleSandyGravel",
         {{"0", "0.15"},
          {"2", "0.3"},
          {"6", "0.6"},
          {"12", "1.18"},
          {"20", "2.36"},
          {"30", "4.75"},
          {"42", "9.5"},
          {"55", "19"},
          {"78", "37.5"},
          {"93", "63"},
          {"100", "75"}},
         "OWOOOOOOOO",
         0.08916063440975405},
        {"VukovicSoroExample1Case1",
         {{"0", "0.045"},
          {"10", "0.15"},
          {"20", "0.28"},
          {"40", "0.42"},
          {"60", "0.55"},
          {"80", "0.82"},
          {"100", "2"}},
         "WWOWWOOXWW",
         0.01983194697401669},
        {"VukovicSoroExample2Case1",
         {{"0", "0.001"},
          {"5", "0.0025"},
          {"10", "0.014"},
          {"20", "0.039"},
          {"40", "0.12"},
          {"60", "0.3"},
          {"80", "0.85"},
          {"100", "5"}},
         "OWOOWOOOWO",
         4.125738369859992e-05},
        {"OdongSample4",
         {{"0", "0.063"},
          {"0.93", "0.075"},
          {"7.89", "0.15"},
          {"25.83", "0.212"},
          {"68.78", "0.3"},
          {"91.55", "0.425"},
          {"98.44", "0.6"},
          {"100", "1.18"}},
         "WWOWWOOWWW",
         0.022426358017911235},
        {"WellGradedGravel",
         {{"0", "0.15"},
          {"10", "0.6"},
          {"30", "2"},
          {"50", "8"},
          {"70", "20"},
          {"90", "40"},
          {"100", "75"}},
         "OWOOOOOOOO",
         0.03699853441028882},
        {"SiltySandUOver20",
         {{"0", "0.001"}, {"10", "0.005"}, {"30", "0.04"}, {"60", "0.31"}, {"100", "2"}},
         "OOOOWOOOWO",
         1.0332889880614286e-05},
        // Sauerbrei: finer than a sand, a sandy clay cannot be told from a silt.
        {"HundredPercentSilt",
         {{"0", "0.01"}, {"10", "0.02"}, {"60", "0.04"}, {"100", "0.06"}},
         "OWOOPOOOOO",
         0.00021590159815267123},
        {"FineGravel",
         {{"0", "2"}, {"10", "4"}, {"60", "7"}, {"100", "10"}},
         "OWOOOOOOOO",
         9.20058035563709},
        // The 0 % row at 0.001 mm: d10 and the Zunker sum hang on it.
        {"SieveOnlySiltySand",
         {{"0", "0.001"}, {"15", "0.075"}, {"40", "0.15"}, {"80", "0.425"}, {"100", "2"}},
         "OXOOWOOXXO",
         0.000781807908109045},
        {"D10BelowTheFirstSieve",
         {{"0", "0.01"}, {"20", "0.075"}, {"40", "0.15"}, {"80", "0.425"}, {"100", "2"}},
         "OXOOXOOOXO",
         0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const RunOutcome outcome = RunSample(row.Sample);
        ASSERT_TRUE(outcome.Succeeded());
        std::string verdicts;
        for (const RangeVerdict& verdict : outcome.Findings.Verdicts)
            verdicts += Code(verdict.Outcome);
        EXPECT_EQ(verdicts, row.Verdicts);
        const RangeSummary summary = SummarizeWithinRange(outcome.State, outcome.Findings);
        EXPECT_NEAR(summary.GeometricMean, row.Mean, row.Mean * 1e-12);
        // Only "within" counts; Uma has no K without its compaction factor.
        int within = 0;
        for (int i = 1; i <= MethodCount; ++i)
            within += row.Verdicts[i - 1] == 'W' && i != Uma;
        EXPECT_EQ(summary.Counted, within);
    }
}

// The reason of an extrapolated one-diameter method names the diameter and the finest sieve.
TEST(VerdictSamples, ExtrapolatedDiameterReason) {
    const RunOutcome outcome =
        RunSample({{"0", "0.01"}, {"20", "0.075"}, {"40", "0.15"}, {"80", "0.425"}, {"100", "2"}});
    EXPECT_EQ(outcome.Findings.Verdicts[Slichter - 1].Text(),
              "Extrapolated: d10 = 0.0274 mm lies below the finest measured sieve (0.075 mm) "
              "and depends on the 0 % row's diameter");
    EXPECT_EQ(outcome.Findings.Verdicts[Sauerbrei - 1].Reason,
              "d17 = 0.0554 mm lies below the finest measured sieve (0.075 mm) and depends on the "
              "0 % row's diameter");
}

// The sum methods are extrapolated exactly when the first interval brings more than the stated
// share of 1/de: a family of curves whose first interval grows crosses the share for each.
TEST(VerdictSamples, SumMethodsBothSidesOfTheFirstIntervalShare) {
    for (int method : {Kruger, Kozeny, Zunker}) {
        SCOPED_TRACE(method);
        bool below = false;
        bool above = false;
        for (int percent = 1; percent <= 9; ++percent) {
            // The first row holds percent % of the mass at 0.1 mm; d10 is measured.
            const RunOutcome outcome = RunSample({{"0", "0.08"},
                                                  {std::to_string(percent), "0.1"},
                                                  {"10", "0.11"},
                                                  {"50", "0.35"},
                                                  {"100", "1.2"}});
            ASSERT_TRUE(outcome.Succeeded());
            const double share = FirstIntervalShare(outcome.State, method);
            const bool extrapolated = share > FirstIntervalShareLimit;
            (extrapolated ? above : below) = true;
            EXPECT_EQ(ExtrapolationOf(outcome.State, method).has_value(), extrapolated) << share;
            // No clause of these methods fails on this clean sand but Kruger's U.
            const RangeOutcome verdict = outcome.Findings.Verdicts[method - 1].Outcome;
            if (verdict != RangeOutcome::Outside) {
                EXPECT_EQ(verdict == RangeOutcome::Extrapolated, extrapolated) << share;
            }
        }
        EXPECT_TRUE(below);
        EXPECT_TRUE(above);
    }
}

// The fine-fraction term (a 0 % row below 0.0025 mm) counts with the first interval: moving the
// 0 % row from 0.25 to 0.001 mm makes Kozeny extrapolated while its d50 band holds.
TEST(VerdictSamples, FineFractionTermCountsWithTheFirstInterval) {
    const Rows coarse = {{"0", "0.25"}, {"2", "0.3"}, {"10", "0.6"}, {"50", "1"}, {"100", "2"}};
    Rows fine = coarse;
    fine[0].second = "0.001";
    EXPECT_EQ(RunSample(coarse).Findings.Verdicts[Kozeny - 1].Outcome, RangeOutcome::Within);
    const RangeVerdict verdict = RunSample(fine).Findings.Verdicts[Kozeny - 1];
    EXPECT_EQ(verdict.Outcome, RangeOutcome::Extrapolated);
    EXPECT_TRUE(verdict.Reason.starts_with("the first interval and the fine-fraction term give "))
        << verdict.Reason;
}

} // namespace
} // namespace Kolvaro
