#pragma once
// Size curves for the description tests, written as the form's rows.

#include <initializer_list>

#include "calc/SizeCurve.h"

namespace Kolvaro::Testing {

struct CurveRow {
    double Percent;  // "% Finer"
    double Diameter; // mm
};

// The curve a run builds from these rows: the fraction is the percentage divided by 100.
inline SizeCurve CurveOf(std::initializer_list<CurveRow> rows) {
    SizeCurve curve;
    for (const CurveRow& row : rows)
        curve.Points.push_back({.Fraction = row.Percent / 100.0, .Diameter = row.Diameter});
    return curve;
}

} // namespace Kolvaro::Testing
