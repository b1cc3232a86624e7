#pragma once
// The spread of K over the methods whose stated range the sample lies within: the ten of the
// form, or all twenty with the further methods from the literature.

#include <array>

#include "calc/CalcState.h"
#include "calc/RangeVerdict.h"

namespace Kolvaro {

inline constexpr double CmPerSecondToMetresPerDay = 864.0; // 0.01 m/cm x 86400 s/d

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
};

// Over the methods whose verdict is Within. A geometric mean needs positive values, so a K of
// zero or below (Hazen with a porosity below 0.16, Beyer with a uniformity above 500) is
// counted apart. Uma without a compaction factor is descriptive and never counted. With
// MeanSet::All a further method counts when its verdict is FurtherRangeKind::Within and it
// gives a K; one only partly checked (a soil-type clause) is not counted.
RangeSummary SummarizeWithinRange(const CalcState& state,
                                  const std::array<RangeVerdict, MethodCount>& verdicts,
                                  MeanSet set = MeanSet::Ten);

} // namespace Kolvaro
