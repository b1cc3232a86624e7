#include "calc/RangeSummary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/FurtherMethods.h"

namespace Kolvaro {

const char* MeanSetKey(MeanSet set) {
    return set == MeanSet::All ? "all" : "ten";
}

RangeSummary SummarizeWithinRange(const CalcState& state,
                                  const std::array<RangeVerdict, MethodCount>& verdicts,
                                  MeanSet set) {
    std::vector<double> within;
    for (int i = 1; i <= MethodCount; ++i)
        if (verdicts[static_cast<std::size_t>(i - 1)].Outcome == RangeOutcome::Within)
            within.push_back(state.Methods.Method(i).K);
    if (set == MeanSet::All)
        for (const FurtherMethodResult& result : ComputeFurtherMethods(state))
            if (result.Verdict.Kind == FurtherRangeKind::Within && result.K)
                within.push_back(*result.K);

    RangeSummary summary;
    double logSum = 0.0;
    for (const double k : within) {
        if (!(k > 0.0) || !std::isfinite(k)) {
            ++summary.WithinNotPositive;
            continue;
        }
        summary.Lowest = summary.Counted == 0 ? k : std::min(summary.Lowest, k);
        summary.Highest = summary.Counted == 0 ? k : std::max(summary.Highest, k);
        logSum += std::log(k);
        ++summary.Counted;
    }
    if (summary.Counted > 0)
        summary.GeometricMean = std::exp(logSum / summary.Counted);
    // The mean lies between the extremes; rounding of exp(log) must not put it outside.
    summary.GeometricMean = std::clamp(summary.GeometricMean, summary.Lowest, summary.Highest);
    return summary;
}

} // namespace Kolvaro
