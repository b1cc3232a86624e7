#pragma once
// Whether a successful run's sample lies within each method's stated range of application.

#include <array>
#include <string>

#include "calc/CalcState.h"

namespace Kolvaro {

enum class RangeOutcome {
    Within,      // every bound of the text holds
    Outside,     // at least one bound fails; Reason names each
    Descriptive, // the text names soil types, not numbers: nothing to check
};

struct RangeVerdict {
    RangeOutcome Outcome = RangeOutcome::Descriptive;
    // Outside: each failed bound, "U = 5.107 is not below 5", joined by "; ". Within: the
    // values checked, "de = 0.1261, U = 5.107". Descriptive: empty.
    std::string Reason;

    // "Within range: de = 0.1261", "Outside range: U = 5.107 is not below 5", "Descriptive
    // only: the range names soil types, not numbers".
    std::string Text() const;
};

// "within", "outside" or "descriptive".
const char* RangeOutcomeKey(RangeOutcome outcome);

// Checks the numeric part of each method's applicability text (ParseMethodRange) against
// the run's values: the method's effective diameter in mm (Hazen's d10 even when a
// compaction factor has divided its shown de by 10) and the uniformity. Values are written
// as the results panel shows them, with more decimals where the shown rounding would hide
// which side of a limit they lie. Read only after a successful run; indexed by method - 1.
std::array<RangeVerdict, MethodCount> EvaluateMethodRanges(const CalcState& state);

} // namespace Kolvaro
