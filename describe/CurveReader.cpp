// Readings off the size curve: the engine's diameter interpolation and its inverse.

#include "describe/CurveReader.h"

#include <algorithm>
#include <cmath>

#include "calc/DrawnCurve.h"
#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

CurveReader::CurveReader(const SizeCurve& curve) {
    Scratch.Curve = curve;
    Scratch.RowCount = static_cast<std::int16_t>(curve.Count());
}

CurveReading CurveReader::DiameterAt(double fraction) {
    const SizeCurve& curve = Scratch.Curve;
    const int count = curve.Count();
    CurveReading reading{.Value = DiameterAtFraction(Scratch, fraction)};
    if (count <= 2 || fraction < curve.Point(2).Fraction)
        reading.Span = CurveSpan::BelowFirstRow;
    else if (fraction > curve.Point(count - 1).Fraction)
        reading.Span = CurveSpan::AboveLastRow;
    return reading;
}

CurveReading CurveReader::FractionFinerThan(double diameter) const {
    const SizeCurve& curve = Scratch.Curve;
    const int count = curve.Count();
    CurveReading reading{.Value = FractionFinerOnCurve(curve, diameter)};
    if (diameter <= curve.Point(1).Diameter || diameter >= curve.Point(count).Diameter)
        return reading;
    int lower = 1; // the last row at or below the diameter; lower < count
    while (curve.Point(lower + 1).Diameter <= diameter)
        ++lower;
    if (curve.Point(lower).Diameter == diameter)
        return reading;
    if (lower == 1)
        reading.Span = CurveSpan::BelowFirstRow;
    else if (lower + 1 == count)
        reading.Span = CurveSpan::AboveLastRow;
    return reading;
}

const char* CurveSpanKey(CurveSpan span) {
    switch (span) {
    case CurveSpan::BelowFirstRow:
        return "below first row";
    case CurveSpan::AboveLastRow:
        return "above last row";
    case CurveSpan::Measured:
        break;
    }
    return "measured";
}

bool IsReadableCurve(const SizeCurve& curve) {
    const int count = curve.Count();
    if (count < 2 || count > MaxSieveRows)
        return false;
    if (curve.Point(1).Fraction != 0.0 || curve.Point(count).Fraction != 1.0)
        return false;
    if (!(curve.Point(1).Diameter > 0.0) || !std::isfinite(curve.Point(count).Diameter))
        return false;
    for (int i = 2; i <= count; ++i) {
        const SievePoint& previous = curve.Point(i - 1);
        const SievePoint& point = curve.Point(i);
        if (!(point.Fraction > previous.Fraction) || !(point.Diameter > previous.Diameter))
            return false;
    }
    return true;
}

} // namespace Kolvaro
