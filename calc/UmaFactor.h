#pragma once
// Uma's method needs a compaction factor: without one its K is not available. The results
// panel then shows "N/A" and disables Uma's print box, the text output shows "N/A" too, and
// no report prints Uma.

#include "calc/CalcState.h"

namespace Kolvaro {

// True only for Uma (9) when no Uma compaction factor was given (an empty CompactionUma text).
constexpr bool UmaFactorMissing(int method, bool umaFactorGiven) {
    return method == Uma && !umaFactorGiven;
}

} // namespace Kolvaro
