#include "calc/RangeSummary.h"

#include <algorithm>
#include <cmath>

namespace Kolvaro {

namespace {

RangeSummary Summarize(const CalcState& state,
                       const std::array<RangeVerdict, MethodCount>& verdicts,
                       const RunFindings* findings) {
    RangeSummary summary;
    double logSum = 0.0;
    std::vector<double> logs;
    for (int i = 1; i <= MethodCount; ++i) {
        if (verdicts[static_cast<std::size_t>(i - 1)].Outcome != RangeOutcome::Within)
            continue;
        if (findings != nullptr && !findings->KAvailable(i))
            continue;
        const double k = state.Methods.Method(i).K;
        if (!(k > 0.0) || !std::isfinite(k)) {
            ++summary.WithinNotPositive;
            continue;
        }
        summary.Lowest = summary.Counted == 0 ? k : std::min(summary.Lowest, k);
        summary.Highest = summary.Counted == 0 ? k : std::max(summary.Highest, k);
        logSum += std::log(k);
        logs.push_back(std::log(k));
        summary.Methods.push_back(i);
        ++summary.Counted;
    }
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

RangeSummary SummarizeWithinRange(const CalcState& state,
                                  const std::array<RangeVerdict, MethodCount>& verdicts) {
    return Summarize(state, verdicts, nullptr);
}

RangeSummary SummarizeWithinRange(const CalcState& state, const RunFindings& findings) {
    return Summarize(state, findings.Verdicts, &findings);
}

} // namespace Kolvaro
