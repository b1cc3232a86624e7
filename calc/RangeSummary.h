#pragma once
// The spread of K over the methods whose stated range the sample lies within: the ten of the
// form, or all twenty with the further methods from the literature.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/CalcState.h"
#include "calc/RangeVerdict.h"
#include "calc/RunOutcome.h"

namespace Kolvaro {

inline constexpr double CmPerSecondToMetresPerDay = 864.0; // 0.01 m/cm x 86400 s/d

// Uma's K under a compaction factor: the summary and the manual add this after its name.
inline constexpr const char* UmaFactorCaveat =
    "the factor's unit basis is not stated; compare with the other methods before use";

// Which methods a mean is over.
enum class MeanSet {
    Ten, // the ten methods of the form
    All, // the ten and the further methods (ComputeFurtherMethods)
};

// "ten" or "all", as the command line and the JSON output write it.
const char* MeanSetKey(MeanSet set);

struct RangeSummary {
    int Counted = 0;            // methods within range with a positive K
    int WithinNotPositive = 0;  // methods within range whose K is zero or negative: left out
    double GeometricMean = 0.0; // cm/s; 0 when Counted is 0
    double Lowest = 0.0;        // cm/s
    double Highest = 0.0;       // cm/s
    // exp of the sample standard deviation of ln K (a factor, 1 or more); from two methods.
    std::optional<double> GeometricStandardDeviation;
    std::vector<int> Methods; // the counted methods' numbers, in method order
    // With MeanSet::All, the further methods counted, by name, in their order.
    std::vector<std::string_view> FurtherMethods;
};

// Over the methods whose verdict is Within: only "within" counts, never "outside", "partly
// checked" or "extrapolated". A geometric mean needs positive values, so a K of zero or below
// (Hazen with a porosity below 0.16, Beyer with a uniformity above 500) is counted apart. With
// MeanSet::All a further method counts too when its verdict is FurtherRangeKind::Within and it
// gives a K; one only partly checked (a soil-type clause) is not counted.
RangeSummary SummarizeWithinRange(const CalcState& state,
                                  const std::array<RangeVerdict, MethodCount>& verdicts,
                                  MeanSet set = MeanSet::Ten);
// The same over the run's verdicts, leaving out a method without a K (Uma without its
// compaction factor).
RangeSummary SummarizeWithinRange(const CalcState& state, const RunFindings& findings,
                                  MeanSet set = MeanSet::Ten);

} // namespace Kolvaro
