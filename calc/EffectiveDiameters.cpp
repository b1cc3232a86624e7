// Characteristic diameters and each method's effective grain diameter.

#include "calc/EffectiveDiameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

namespace {

// Below this first-point diameter (mm) Kozeny and Zunker add a term for the finest fraction;
// a second point exactly here makes Zunker replace its first interval's term.
constexpr double FineFractionDiameter = 0.0025;

// The sums run on local values; the record gets the loop's last counter and the final sum,
// as if the loop had kept them there on every step.
double FineFractionTerm(const SizeCurve& curve) {
    return 3.0 / 2.0 * (curve.Point(2).Fraction - curve.Point(1).Fraction) /
           curve.Point(1).Diameter;
}

void KrugerDiameter(CalcState& state) {
    const SievePoint* p = state.Curve.Points.data();
    const int intervals = state.RowCount - 1;
    double sum = 0.0;
    for (int i = 0; i < intervals; ++i)
        sum += 2.0 * ((p[i + 1].Fraction - p[i].Fraction) / (p[i + 1].Diameter + p[i].Diameter));
    state.LoopIndex = static_cast<std::int16_t>(std::max(intervals + 1, 1));
    state.Accumulator = sum;
    state.Methods.Method(Kruger).De = 1.0 / sum;
}

void KozenyDiameter(CalcState& state) {
    const SievePoint* p = state.Curve.Points.data();
    const int intervals = state.RowCount - 1;
    double sum = 0.0;
    for (int i = 0; i < intervals; ++i) {
        const SievePoint& a = p[i];
        const SievePoint& b = p[i + 1];
        sum +=
            (b.Fraction - a.Fraction) * (b.Diameter + a.Diameter) / (2.0 * b.Diameter * a.Diameter);
    }
    if (state.Curve.Point(1).Diameter < FineFractionDiameter)
        sum += FineFractionTerm(state.Curve);
    state.LoopIndex = static_cast<std::int16_t>(std::max(intervals + 1, 1));
    state.Accumulator = sum;
    state.Methods.Method(Kozeny).De = 1.0 / sum;
}

void ZunkerDiameter(CalcState& state) {
    const SievePoint* p = state.Curve.Points.data();
    const int intervals = state.RowCount - 1;
    double sum = 0.0;
    for (int i = 0; i < intervals; ++i) {
        const SievePoint& a = p[i];
        const SievePoint& b = p[i + 1];
        sum += (b.Fraction - a.Fraction) * (b.Diameter - a.Diameter) /
               (b.Diameter * a.Diameter * std::log(b.Diameter / a.Diameter));
        // An assignment, not an addition: it replaces the first interval's term.
        if (i == 0 && b.Diameter == FineFractionDiameter)
            sum = 600.0 * b.Fraction;
    }
    if (state.Curve.Point(1).Diameter < FineFractionDiameter)
        sum += FineFractionTerm(state.Curve);
    state.LoopIndex = static_cast<std::int16_t>(std::max(intervals + 1, 1));
    state.Accumulator = sum;
    state.Methods.Method(Zunker).De = 1.0 / sum;
}

} // namespace

void ComputeCharacteristicDiameters(CalcState& state) {
    state.D10 = DiameterAtFraction(state, 0.1);
    state.D17 = DiameterAtFraction(state, 0.17);
    state.D20 = DiameterAtFraction(state, 0.2);
    state.D60 = DiameterAtFraction(state, 0.6);

    MethodTable& methods = state.Methods;
    methods.Method(Hazen).De = state.D10;
    methods.Method(Slichter).De = state.D10;
    methods.Method(Terzaghi).De = state.D10;
    methods.Method(Beyer).De = state.D10;
    methods.Method(Sauerbrei).De = state.D17;
    KrugerDiameter(state);
    KozenyDiameter(state);
    ZunkerDiameter(state);
    methods.Method(Uma).De = state.D10;
    methods.Method(USBR).De = state.D20;
}

} // namespace Kolvaro
