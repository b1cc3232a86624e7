#pragma once
// Whether a successful run's sample lies within each method's stated range of application.

#include <array>
#include <string>

#include "calc/CalcState.h"
#include "calc/RangeBound.h"

namespace Kolvaro {

enum class RangeOutcome {
    Within,      // every bound of the method holds
    Outside,     // at least one bound fails; Reason names each
    Descriptive, // the text names soil types, not numbers: nothing to check
};

struct RangeVerdict {
    RangeOutcome Outcome = RangeOutcome::Descriptive;
    // Outside: each failed bound, "U = 5.107 is not below 5", joined by "; ". Within: the
    // values checked, "de = 0.1261, U = 5.107". Descriptive: empty.
    std::string Reason;
    // The effective diameter the method's range speaks of, mm (RangeValue), whether or not
    // the range bounds it.
    double Diameter = 0.0;

    // "Within range: de = 0.1261", "Outside range: U = 5.107 is not below 5", "Descriptive
    // only: the range names soil types, not numbers".
    std::string Text() const;
};

// "within", "outside" or "descriptive": the key the JSON output gives.
const char* RangeOutcomeKey(RangeOutcome outcome);
// "within", "outside" or "descriptive only": the word the summary's table gives.
const char* RangeOutcomeWord(RangeOutcome outcome);

// The run's value that a bound of the method limits: the uniformity, or the method's effective
// diameter in mm, which for Hazen is d10 even when a compaction factor has divided its shown
// de by 10.
double RangeValue(const CalcState& state, int method, RangeQuantity quantity);

// Checks each method's bounds (MethodData) against the run's values (RangeValue). Values are
// written as the results panel shows them, with more decimals where the shown rounding would
// hide which side of a limit they lie. Read only after a successful run; indexed by method - 1.
std::array<RangeVerdict, MethodCount> EvaluateMethodRanges(const CalcState& state);

} // namespace Kolvaro
