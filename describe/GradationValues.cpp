// The d-values, Cu, Cc and the fines and gravel shares of a size curve.

#include "describe/GradationValues.h"

#include <cmath>

namespace Kolvaro {

namespace {

std::optional<double> IfFinite(double value) {
    if (std::isfinite(value))
        return value;
    return std::nullopt;
}

} // namespace

std::optional<double> UniformityCoefficient(double d10, double d60) {
    return IfFinite(d60 / d10);
}

std::optional<double> CurvatureCoefficient(double d10, double d30, double d60) {
    return IfFinite((d30 / d10) * (d30 / d60));
}

GradationValues ComputeGradationValues(CurveReader& reader) {
    GradationValues values;
    for (const DValueField& field : DValueFields)
        values.*field.Reading = reader.DiameterAt(field.Percent / 100.0);
    values.Cu = UniformityCoefficient(values.D10.Value, values.D60.Value);
    values.Cc = CurvatureCoefficient(values.D10.Value, values.D30.Value, values.D60.Value);
    values.Fines = reader.FractionFinerThan(FinesSieve);
    const CurveReading finerThanGravel = reader.FractionFinerThan(GravelSieve);
    const CurveReading finerThanCobbles = reader.FractionFinerThan(CobblesSieve);
    values.Gravel.Value = finerThanCobbles.Value - finerThanGravel.Value;
    values.Gravel.Span =
        finerThanGravel.Extrapolated() ? finerThanGravel.Span : finerThanCobbles.Span;
    return values;
}

} // namespace Kolvaro
