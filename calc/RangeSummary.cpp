#include "calc/RangeSummary.h"

#include <algorithm>
#include <cmath>

#include "calc/FurtherMethods.h"

namespace Kolvaro {

namespace {

RangeSummary Summarize(const CalcState& state,
                       const std::array<RangeVerdict, MethodCount>& verdicts,
                       const RunFindings* findings, MeanSet set) {
    RangeSummary summary;
    double logSum = 0.0;
    std::vector<double> logs;
    // Counts a K within its range; false for one not above 0, which is left out.
    auto count = [&](double k) {
        if (!(k > 0.0) || !std::isfinite(k)) {
            ++summary.WithinNotPositive;
            return false;
        }
        summary.Lowest = summary.Counted == 0 ? k : std::min(summary.Lowest, k);
        summary.Highest = summary.Counted == 0 ? k : std::max(summary.Highest, k);
        logSum += std::log(k);
        logs.push_back(std::log(k));
        ++summary.Counted;
        return true;
    };
    for (int i = 1; i <= MethodCount; ++i) {
        if (verdicts[static_cast<std::size_t>(i - 1)].Outcome != RangeOutcome::Within)
            continue;
        if (findings != nullptr && !findings->KAvailable(i))
            continue;
        if (count(state.Methods.Method(i).K))
            summary.Methods.push_back(i);
    }
    if (set == MeanSet::All)
        for (const FurtherMethodResult& result : ComputeFurtherMethods(state))
            if (result.Verdict.Kind == FurtherRangeKind::Within && result.K && count(*result.K))
                summary.FurtherMethods.push_back(result.Name);
    if (summary.Counted > 0)
        summary.GeometricMean = std::exp(logSum / summary.Counted);
    // The mean lies between the extremes; rounding of exp(log) must not put it outside.
    summary.GeometricMean = std::clamp(summary.GeometricMean, summary.Lowest, summary.Highest);
    if (summary.Counted >= 2) {
        const double mean = logSum / summary.Counted;
        double squares = 0.0;
        for (double value : logs)
            squares += (value - mean) * (value - mean);
        const double spread = std::exp(std::sqrt(squares / (summary.Counted - 1)));
        if (std::isfinite(spread))
            summary.GeometricStandardDeviation = std::max(spread, 1.0);
    }
    return summary;
}

} // namespace

const char* MeanSetKey(MeanSet set) {
    return set == MeanSet::All ? "all" : "ten";
}

RangeSummary SummarizeWithinRange(const CalcState& state,
                                  const std::array<RangeVerdict, MethodCount>& verdicts,
                                  MeanSet set) {
    return Summarize(state, verdicts, nullptr, set);
}

RangeSummary SummarizeWithinRange(const CalcState& state, const RunFindings& findings,
                                  MeanSet set) {
    return Summarize(state, findings.Verdicts, &findings, set);
}

} // namespace Kolvaro
