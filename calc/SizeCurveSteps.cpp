// The size-distribution curve: interpolations, soil fractions, estimated porosity.

#include "calc/SizeCurveSteps.h"

#include <cmath>

#include "calc/NumberText.h"
#include "calc/SizeClasses.h"

namespace Kolvaro {

using namespace SizeClasses;

namespace {

// The bounds of a curve query, kept locally while the points are searched; the record gets
// them once, as they stand when the search ends (a bound the search did not reach keeps the
// record's earlier value).
struct QueryBounds {
    double LowerFraction;
    double LowerDiameter;
    double UpperFraction;
    double UpperDiameter;

    explicit QueryBounds(const CalcState& state)
        : LowerFraction(state.LowerFraction), LowerDiameter(state.LowerDiameter),
          UpperFraction(state.UpperFraction), UpperDiameter(state.UpperDiameter) {}
    void WriteTo(CalcState& state) const {
        state.LowerFraction = LowerFraction;
        state.LowerDiameter = LowerDiameter;
        state.UpperFraction = UpperFraction;
        state.UpperDiameter = UpperDiameter;
    }
};

} // namespace

double DiameterAtFraction(CalcState& state, double fraction) {
    state.DiameterQueryFraction = fraction;
    QueryBounds bounds(state);
    const SievePoint* points = state.Curve.Points.data();
    const int count = state.RowCount;
    for (int i = 0; i < count; ++i) {
        const SievePoint& point = points[i];
        if (point.Fraction < fraction) {
            bounds.LowerFraction = point.Fraction;
            bounds.LowerDiameter = point.Diameter;
        }
        if (point.Fraction == fraction) {
            bounds.WriteTo(state);
            state.DiameterQueryResult = point.Diameter;
            return state.DiameterQueryResult;
        }
        if (point.Fraction > fraction) {
            bounds.UpperFraction = point.Fraction;
            bounds.UpperDiameter = point.Diameter;
            break;
        }
    }
    bounds.WriteTo(state);
    // Geometric in the diameter, weights linear in the fraction.
    const double span = bounds.UpperFraction - bounds.LowerFraction;
    state.DiameterQueryResult =
        std::pow(bounds.LowerDiameter, (bounds.UpperFraction - fraction) / span) *
        std::pow(bounds.UpperDiameter, (fraction - bounds.LowerFraction) / span);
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
    QueryBounds bounds(state);
    const SievePoint* points = curve.Points.data();
    const int count = state.RowCount;
    for (int i = 0; i < count; ++i) {
        const SievePoint& point = points[i];
        if (point.Diameter < diameter) {
            bounds.LowerFraction = point.Fraction;
            bounds.LowerDiameter = point.Diameter;
        }
        if (point.Diameter == diameter) {
            bounds.WriteTo(state);
            state.FractionQueryResult = point.Fraction;
            return state.FractionQueryResult;
        }
        if (point.Diameter > diameter) {
            bounds.UpperFraction = point.Fraction;
            bounds.UpperDiameter = point.Diameter;
            break;
        }
    }
    bounds.WriteTo(state);
    // Geometric in the fraction, weights linear in the diameter. A lower fraction of 0 gives
    // 0^x with 0 < x < 1, which is 0: the curve stays 0 below the second point's diameter.
    const double span = bounds.UpperDiameter - bounds.LowerDiameter;
    state.FractionQueryResult =
        std::pow(bounds.LowerFraction, (bounds.UpperDiameter - diameter) / span) *
        std::pow(bounds.UpperFraction, (diameter - bounds.LowerDiameter) / span);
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
