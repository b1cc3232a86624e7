#pragma once
// Readings off a validated size curve, each with the part of the curve it comes from.

#include "calc/CalcState.h"
#include "calc/SizeCurve.h"

namespace Kolvaro {

// Where on the curve a reading lies. The first row (0 %) and the last row (100 %) close the
// curve; the rows between them are the measured ones. A reading interpolated between the
// 0 % row and the next row, or between the last row below 100 % and the 100 % row, depends
// on where the user closed the curve and is extrapolated. A reading on a row, or a fraction
// beyond either end (0 or 1), is what the rows state. A two-row curve has no measured row:
// its interpolated readings count as below.
enum class CurveSpan {
    Measured,      // on a row, between two measured rows, or beyond an end
    BelowFirstRow, // between the 0 % row and the first measured row
    AboveLastRow,  // between the last measured row and the 100 % row
};

struct CurveReading {
    double Value = 0.0; // mm for a diameter, 0..1 for a fraction
    CurveSpan Span = CurveSpan::Measured;

    bool Extrapolated() const { return Span != CurveSpan::Measured; }
};

// "measured", "below first row" or "above last row", for the outputs.
const char* CurveSpanKey(CurveSpan span);

// Reads one curve that satisfies the run's invariants (2..21 rows, fractions strictly rising
// from exactly 0 to exactly 1, diameters strictly rising and positive).
class CurveReader {
public:
    explicit CurveReader(const SizeCurve& curve);

    // Diameter, mm, at a fraction passing strictly between 0 and 1: the engine's own
    // DiameterAtFraction (log-linear, the diameter geometric in the fraction), run on a
    // record of this reader's own so the caller's record is left alone.
    CurveReading DiameterAt(double fraction);
    // Fraction 0..1 finer than a diameter, mm, as the curve is drawn: linear in the fraction
    // and in the logarithm of the diameter between two rows, 0 below the first row and 1
    // above the last. The inverse of DiameterAt (the engine's FractionAtDiameter is not).
    CurveReading FractionFinerThan(double diameter) const;

    const SizeCurve& Curve() const { return Scratch.Curve; }

private:
    CalcState Scratch;
};

// Whether the curve satisfies the run's invariants, so that it can be read at all.
bool IsReadableCurve(const SizeCurve& curve);

} // namespace Kolvaro
