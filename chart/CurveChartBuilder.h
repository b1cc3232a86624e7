#pragma once
// The curve of a successful calculation run.

#include "calc/CalcState.h"
#include "chart/BandScheme.h"
#include "chart/CurveChart.h"

namespace Kolvaro::Chart {

// From the run's curve, D10..D60, soil fractions, uniformity and porosity. porosityMeasured
// says whether the porosity was entered or estimated. A state that no run could have left
// (fewer than two points, diameters not positive or not increasing, values not finite) gives
// a chart whose Problem says why it cannot be drawn. bands: the size classes drawn behind the
// curve, the form's unless another scheme is chosen.
CurveChart BuildCurveChart(const CalcState& state, bool porosityMeasured,
                           BandSchemeId bands = BandSchemeId::Form);

} // namespace Kolvaro::Chart
