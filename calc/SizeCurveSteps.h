#pragma once
// The steps on the size-distribution curve. Each works on the one CalcState record and reads
// only a curve that the calculation run has validated; none reports an error of its own.

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"

namespace Kolvaro {

// Both interpolations keep their argument, result and bracket in the record.
// Fraction 0..1, diameter mm.
double DiameterAtFraction(CalcState& state, double fraction);
double FractionAtDiameter(CalcState& state, double diameter);
// Sets Clay..Plus3 and, when a window is given, writes the five fraction captions ("0%").
void ComputeSoilFractions(CalcState& state, CalcWindow* window);
// 0.255 * (1 + 0.83^U).
double EstimatedPorosity(double uniformityRatio);

} // namespace Kolvaro
