#pragma once
// Whether a successful run's sample lies within each method's stated range of application.

#include <array>
#include <string>

#include "calc/CalcState.h"
#include "calc/RangeBound.h"

namespace Kolvaro {

enum class RangeOutcome {
    Within,        // every clause of the method was tested and holds
    Outside,       // at least one tested clause fails; Reason names each
    Descriptive,   // nothing was checked: the run did not succeed
    PartlyChecked, // every tested clause holds, but some words could not be tested
    Extrapolated,  // no clause fails, but the result depends on the 0 % row's diameter
};

struct RangeVerdict {
    RangeOutcome Outcome = RangeOutcome::Descriptive;
    // Outside: each failed clause, "U = 5.107 is not below 5", "d50 = 9.8 mm is not a medium
    // sand (0.25–0.5 mm)", joined by "; ". Within: the values checked, "de = 0.1261, U =
    // 5.107". Partly checked: the words left untested, then the values checked. Extrapolated:
    // why the result depends on the 0 % row (ExtrapolationOf). Descriptive: empty.
    std::string Reason;
    // The effective diameter the method's range speaks of, mm (RangeValue), whether or not
    // the range bounds it.
    double Diameter = 0.0;

    // "Within range: de = 0.1261", "Outside range: U = 5.107 is not below 5", "Partly
    // checked: ...", "Extrapolated: ...".
    std::string Text() const;
};

// "within", "outside", "descriptive", "partly checked" or "extrapolated": the key the JSON and
// CSV outputs give.
const char* RangeOutcomeKey(RangeOutcome outcome);
// "within", "outside", "descriptive only", "partly checked" or "extrapolated": the word the
// summary's table gives.
const char* RangeOutcomeWord(RangeOutcome outcome);

// The run's value that a bound of the method limits: the uniformity, the method's effective
// diameter in mm, which for Hazen is d10 even when a compaction factor has divided its shown
// de by 10, d50 in mm or the share of fines 0..1 (both read off the curve as drawn).
double RangeValue(const CalcState& state, int method, RangeQuantity quantity);

// Checks each method's bounds (MethodData) against the run's values (RangeValue), then whether
// its result depends on the 0 % row (ExtrapolationOf). Values are
// written as the results panel shows them, with more decimals where the shown rounding would
// hide which side of a limit they lie. Read only after a successful run; indexed by method - 1.
std::array<RangeVerdict, MethodCount> EvaluateMethodRanges(const CalcState& state);

} // namespace Kolvaro
