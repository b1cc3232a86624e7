// The headline mean over the ten methods of the form, or over all twenty: a further method
// counts only when its verdict is "within" and it gives a K.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/FurtherMethods.h"
#include "calc/RangeSummary.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro {
namespace {

using Testing::InputFromRows;

CalcState Calculated(const Testing::Rows& rows) {
    CalcState state;
    EXPECT_FALSE(RunCalculation(state, InputFromRows(rows)));
    return state;
}

// The K of every method the set counts, by the verdicts themselves.
std::vector<double> CountedKs(const CalcState& state, MeanSet set) {
    std::vector<double> ks;
    const auto verdicts = EvaluateMethodRanges(state);
    for (int i = 1; i <= MethodCount; ++i)
        if (verdicts[static_cast<std::size_t>(i - 1)].Outcome == RangeOutcome::Within)
            ks.push_back(state.Methods.Method(i).K);
    if (set == MeanSet::All)
        for (const FurtherMethodResult& result : ComputeFurtherMethods(state))
            if (result.Verdict.Kind == FurtherRangeKind::Within && result.K)
                ks.push_back(*result.K);
    return ks;
}

// d5 near d10, U = 4, e about 0.6: NAVFAC DM7 is within its range, the only further method
// whose range is all numbers.
const Testing::Rows NavfacSand = {{"0", "0.15"}, {"10", "0.2"}, {"60", "0.8"}, {"100", "2"}};

TEST(MeanSet, AllAddsTheFurtherMethodsWithinTheirRanges) {
    const struct {
        const char* Name;
        Testing::Rows Rows;
        int FurtherCounted;
    } cases[] = {
        {"eight-row sample: no further method within", Testing::EightRowSample, 0},
        {"NAVFAC within", NavfacSand, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CalcState state = Calculated(c.Rows);
        const auto verdicts = EvaluateMethodRanges(state);
        const RangeSummary ten = SummarizeWithinRange(state, verdicts);
        const RangeSummary tenAgain = SummarizeWithinRange(state, verdicts, MeanSet::Ten);
        const RangeSummary all = SummarizeWithinRange(state, verdicts, MeanSet::All);
        EXPECT_EQ(tenAgain.GeometricMean, ten.GeometricMean); // the default is the ten
        EXPECT_EQ(all.Counted, ten.Counted + c.FurtherCounted);

        const std::vector<double> ks = CountedKs(state, MeanSet::All);
        ASSERT_EQ(static_cast<int>(ks.size()), all.Counted);
        double logSum = 0.0;
        for (const double k : ks)
            logSum += std::log(k);
        const double mean = std::exp(logSum / static_cast<double>(ks.size()));
        EXPECT_NEAR(all.GeometricMean, mean, mean * 1e-12);
        if (c.FurtherCounted == 0)
            EXPECT_EQ(all.GeometricMean, ten.GeometricMean);
        else
            EXPECT_NE(all.GeometricMean, ten.GeometricMean);
    }
}

TEST(MeanSet, PartlyCheckedAndRefusedMethodsAreNotCounted) {
    const CalcState state = Calculated(NavfacSand);
    int within = 0;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(state)) {
        within += result.Verdict.Kind == FurtherRangeKind::Within ? 1 : 0;
        // Hazen simplified's numeric clauses hold here; its packing clause is not checked.
        if (result.Method == FurtherMethod::HazenSimplified) {
            EXPECT_EQ(result.Verdict.Kind, FurtherRangeKind::PartlyChecked);
        }
    }
    EXPECT_EQ(within, 1);
    EXPECT_STREQ(MeanSetKey(MeanSet::Ten), "ten");
    EXPECT_STREQ(MeanSetKey(MeanSet::All), "all");
}

} // namespace
} // namespace Kolvaro
