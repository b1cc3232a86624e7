// The size-distribution curve: interpolations, soil fractions, estimated porosity.

#include "calc/SizeCurveSteps.h"

#include <cmath>

#include "calc/NumberText.h"
#include "calc/SizeClasses.h"

namespace Kolvaro {

using namespace SizeClasses;

double DiameterAtFraction(CalcState& state, double fraction) {
    state.DiameterQueryFraction = fraction;
    const SizeCurve& curve = state.Curve;
    for (int i = 1; i <= state.RowCount; ++i) {
        const SievePoint& point = curve.Point(i);
        if (point.Fraction < fraction) {
            state.LowerFraction = point.Fraction;
            state.LowerDiameter = point.Diameter;
        }
        if (point.Fraction == fraction) {
            state.DiameterQueryResult = point.Diameter;
            return state.DiameterQueryResult;
        }
        if (point.Fraction > fraction) {
            state.UpperFraction = point.Fraction;
            state.UpperDiameter = point.Diameter;
            break;
        }
    }
    // Geometric in the diameter, weights linear in the fraction.
    const double span = state.UpperFraction - state.LowerFraction;
    state.DiameterQueryResult =
        std::pow(state.LowerDiameter, (state.UpperFraction - fraction) / span) *
        std::pow(state.UpperDiameter, (fraction - state.LowerFraction) / span);
    return state.DiameterQueryResult;
}

double FractionAtDiameter(CalcState& state, double diameter) {
    state.FractionQueryDiameter = diameter;
    const SizeCurve& curve = state.Curve;
    if (diameter < curve.Point(1).Diameter) {
        state.FractionQueryResult = 0.0;
        return state.FractionQueryResult;
    }
    if (diameter > curve.Point(state.RowCount).Diameter) {
        state.FractionQueryResult = 1.0;
        return state.FractionQueryResult;
    }
    for (int i = 1; i <= state.RowCount; ++i) {
        const SievePoint& point = curve.Point(i);
        if (point.Diameter < diameter) {
            state.LowerFraction = point.Fraction;
            state.LowerDiameter = point.Diameter;
        }
        if (point.Diameter == diameter) {
            state.FractionQueryResult = point.Fraction;
            return state.FractionQueryResult;
        }
        if (point.Diameter > diameter) {
            state.UpperFraction = point.Fraction;
            state.UpperDiameter = point.Diameter;
            break;
        }
    }
    // Geometric in the fraction, weights linear in the diameter. A lower fraction of 0 gives
    // 0^x with 0 < x < 1, which is 0: the curve stays 0 below the second point's diameter.
    const double span = state.UpperDiameter - state.LowerDiameter;
    state.FractionQueryResult =
        std::pow(state.LowerFraction, (state.UpperDiameter - diameter) / span) *
        std::pow(state.UpperFraction, (diameter - state.LowerDiameter) / span);
    return state.FractionQueryResult;
}

void ComputeSoilFractions(CalcState& state, CalcWindow* window) {
    auto caption = [window](FractionLabel label, double value) {
        if (window != nullptr)
            window->SetFractionCaption(label, FormatPercent(value));
    };
    // Each class is the curve value at its upper boundary less the running sum of the finer
    // classes, summed left to right.
    state.Clay = FractionAtDiameter(state, ClaySiltBoundary);
    caption(FractionLabel::Clay, state.Clay);
    state.Silt = FractionAtDiameter(state, SiltSandBoundary) - state.Clay;
    caption(FractionLabel::Silt, state.Silt);
    state.Sand = FractionAtDiameter(state, SandGravelBoundary) - (state.Silt + state.Clay);
    caption(FractionLabel::Sand, state.Sand);
    state.Gravel =
        FractionAtDiameter(state, GravelPlus3Boundary) - ((state.Sand + state.Silt) + state.Clay);
    caption(FractionLabel::Gravel, state.Gravel);
    state.Plus3 = 1.0 - (((state.Gravel + state.Sand) + state.Silt) + state.Clay);
    caption(FractionLabel::Plus3, state.Plus3);
}

double EstimatedPorosity(double uniformityRatio) {
    return 0.255 * (1.0 + std::pow(0.83, uniformityRatio));
}

} // namespace Kolvaro
