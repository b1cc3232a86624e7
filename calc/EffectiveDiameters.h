#pragma once
// The characteristic diameters of the curve and each method's effective grain diameter.

#include "calc/CalcState.h"

namespace Kolvaro {

// D10, D17, D20, D60 (mm), then the De (mm) of every method in number order. The Kruger,
// Kozeny and Zunker sums share Accumulator and LoopIndex.
void ComputeCharacteristicDiameters(CalcState& state);

} // namespace Kolvaro
