#pragma once
// Readings off the size curve as it is drawn: between two rows the diameter is geometric in
// the fraction (the engine's DiameterAtFraction), a straight line on a log-diameter axis.
// The engine's own fractions (FractionAtDiameter) interpolate otherwise; these readings are
// the ones that agree with the picture.

#include <span>
#include <vector>

#include "calc/CalcState.h"
#include "calc/SizeCurve.h"

namespace Kolvaro {

// Fraction 0..1 finer than a diameter, mm: linear in the fraction and in the logarithm of the
// diameter between two rows, 0 at and below the first row and 1 at and above the last. The
// inverse of DiameterAtFraction. The curve has at least two rows with rising diameters.
double FractionFinerOnCurve(const SizeCurve& curve, double diameter);

// The diameter, mm, at a fraction strictly between 0 and 1, by DiameterAtFraction run on a
// copy of the record, which is left alone.
double DiameterOnCurve(const CalcState& state, double fraction);

// The shares 0..1 of the classes that the limits (mm, rising) divide the curve into, from
// fine to coarse: limits.size() + 1 shares summing to 1, each read off the drawn curve.
std::vector<double> ClassSharesOnCurve(const SizeCurve& curve, std::span<const double> limits);

} // namespace Kolvaro
