// Characteristic diameters and each method's effective grain diameter.

#include "calc/EffectiveDiameters.h"

#include <cmath>

#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

namespace {

// Below this first-point diameter (mm) Kozeny and Zunker add a term for the finest fraction;
// a second point exactly here makes Zunker replace its first interval's term.
constexpr double FineFractionDiameter = 0.0025;

void AddFineFractionTerm(CalcState& state) {
    const SizeCurve& curve = state.Curve;
    if (curve.Point(1).Diameter < FineFractionDiameter)
        state.Accumulator += 3.0 / 2.0 * (curve.Point(2).Fraction - curve.Point(1).Fraction) /
                             curve.Point(1).Diameter;
}

void KrugerDiameter(CalcState& state) {
    const SizeCurve& curve = state.Curve;
    state.Accumulator = 0.0;
    for (state.LoopIndex = 1; state.LoopIndex <= state.RowCount - 1; ++state.LoopIndex) {
        const SievePoint& p = curve.Point(state.LoopIndex);
        const SievePoint& q = curve.Point(state.LoopIndex + 1);
        state.Accumulator += 2.0 * ((q.Fraction - p.Fraction) / (q.Diameter + p.Diameter));
    }
    state.Methods.Method(Kruger).De = 1.0 / state.Accumulator;
}

void KozenyDiameter(CalcState& state) {
    const SizeCurve& curve = state.Curve;
    state.Accumulator = 0.0;
    for (state.LoopIndex = 1; state.LoopIndex <= state.RowCount - 1; ++state.LoopIndex) {
        const SievePoint& p = curve.Point(state.LoopIndex);
        const SievePoint& q = curve.Point(state.LoopIndex + 1);
        state.Accumulator +=
            (q.Fraction - p.Fraction) * (q.Diameter + p.Diameter) / (2.0 * q.Diameter * p.Diameter);
    }
    AddFineFractionTerm(state);
    state.Methods.Method(Kozeny).De = 1.0 / state.Accumulator;
}

void ZunkerDiameter(CalcState& state) {
    const SizeCurve& curve = state.Curve;
    state.Accumulator = 0.0;
    for (state.LoopIndex = 1; state.LoopIndex <= state.RowCount - 1; ++state.LoopIndex) {
        const SievePoint& p = curve.Point(state.LoopIndex);
        const SievePoint& q = curve.Point(state.LoopIndex + 1);
        state.Accumulator += (q.Fraction - p.Fraction) * (q.Diameter - p.Diameter) /
                             (q.Diameter * p.Diameter * std::log(q.Diameter / p.Diameter));
        // An assignment, not an addition: it replaces the first interval's term.
        if (state.LoopIndex == 1 && q.Diameter == FineFractionDiameter)
            state.Accumulator = 600.0 * q.Fraction;
    }
    AddFineFractionTerm(state);
    state.Methods.Method(Zunker).De = 1.0 / state.Accumulator;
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
