// The outcome of a run: the record, the error and the findings that every reader takes.

#include <gtest/gtest.h>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/RunOutcome.h"
#include "tests/calc/CalcFixtures.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Testing::EightRowInput;

// What the texts make of the findings: a filled text counts, whatever it holds, so a typed 0
// is a measured porosity and a factor of 0 is a factor.
TEST(RunOutcome, FindingsFollowTheTexts) {
    struct Row {
        const char* Name;
        const char* Porosity;
        const char* Hazen;
        const char* Uma;
        PorositySource Porosity_;
        bool HazenFactor;
        bool UmaAvailable;
    };
    const auto estimated = PorositySource::Estimated;
    const auto measured = PorositySource::Measured;
    const Row rows[] = {
        {"NothingEntered", "", "", "", estimated, false, false},
        {"PorosityOnly", ".35", "", "", measured, false, false},
        {"ZeroPorosityIsMeasured", "0", "", "", measured, false, false},
        {"HazenFactorOnly", "", "100", "", estimated, true, false},
        {"UmaFactorOnly", "", "", "600", estimated, false, true},
        {"ZeroUmaFactorIsAFactor", "", "", "0", estimated, false, true},
        {"Everything", ".35", "100", "600", measured, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        CalcInput input = EightRowInput();
        input.Porosity = row.Porosity;
        input.CompactionHazen = row.Hazen;
        input.CompactionUma = row.Uma;
        const RunOutcome outcome = RunCalculation(input);
        ASSERT_TRUE(outcome.Succeeded());
        const RunFindings& found = outcome.Findings;
        EXPECT_EQ(found.Porosity, row.Porosity_);
        EXPECT_EQ(found.PorosityMeasured(), row.Porosity_ == measured);
        EXPECT_EQ(found.HazenFactor, row.HazenFactor);
        EXPECT_EQ(found.UmaAvailable, row.UmaAvailable);
        for (int method = 1; method <= MethodCount; ++method)
            EXPECT_EQ(found.KAvailable(method), method != Uma || row.UmaAvailable) << method;
    }
}

// Without a window the record gets the method names itself, and the verdicts are those of
// the results panel's tooltips.
TEST(RunOutcome, WithoutAWindowEightRowSample) {
    const RunOutcome outcome = RunCalculation(EightRowInput());
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.State.Methods.Method(Hazen).Name, "Hazen");
    EXPECT_EQ(outcome.State.Methods.Method(USBR).Name, "USBR");
    for (int i = 0; i < MethodCount; ++i)
        EXPECT_EQ(outcome.Findings.Verdicts[static_cast<std::size_t>(i)].Text(),
                  Testing::EightRowRangeTexts[i])
            << i + 1;
    // Each verdict carries the diameter its range speaks of; Hazen's is d10.
    EXPECT_EQ(outcome.Findings.Verdicts[0].Diameter, outcome.State.D10);
    EXPECT_EQ(outcome.Findings.Verdicts[Kruger - 1].Diameter,
              outcome.State.Methods.Method(Kruger).De);
}

TEST(RunOutcome, AHazenFactorLeavesTheRangeOnD10) {
    CalcInput input = EightRowInput();
    input.CompactionHazen = "100";
    const RunOutcome outcome = RunCalculation(input);
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_NEAR(outcome.State.Methods.Method(Hazen).De, outcome.State.D10 / 10.0, 1e-15);
    EXPECT_EQ(outcome.Findings.Verdicts[0].Diameter, outcome.State.D10);
}

// A failed run has its error and no verdicts: nothing was checked.
TEST(RunOutcome, AFailedRunHasItsErrorAndNoVerdicts) {
    CalcInput input = EightRowInput();
    input.Porosity = "1";
    const RunOutcome outcome = RunCalculation(input);
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Error->Message, "Porosity must be less than 1 !");
    for (const RangeVerdict& verdict : outcome.Findings.Verdicts)
        EXPECT_EQ(verdict.Outcome, RangeOutcome::Descriptive);
}

// The window reads the outcome when the run shows the results, so the findings must be there
// by then; a later failed run replaces them.
TEST(RunOutcome, TheWindowFindsTheFindingsWhenTheResultsAreShown) {
    struct Window final : Testing::RecordingWindow {
        const RunOutcome* Outcome = nullptr;
        RunFindings Seen;
        void ShowResults() override { Seen = Outcome->Findings; }
    } window;
    RunOutcome outcome;
    SetMethodNames(outcome.State);
    window.Outcome = &outcome;
    CalcInput input = EightRowInput();
    input.CompactionUma = "600";
    RunCalculation(outcome, input, &window);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_TRUE(window.Seen.UmaAvailable);
    EXPECT_EQ(window.Seen.Verdicts[0].Text(), Testing::EightRowRangeTexts[0]);

    input.Porosity = "1";
    RunCalculation(outcome, input, &window);
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Error->Message, "Porosity must be less than 1 !");
    EXPECT_TRUE(outcome.Findings.PorosityMeasured());
    EXPECT_EQ(outcome.Findings.Verdicts[0].Outcome, RangeOutcome::Descriptive);
    EXPECT_EQ(outcome.State.Methods.Method(Hazen).Name, "Hazen"); // the record is kept
}

} // namespace
} // namespace Kolvaro
