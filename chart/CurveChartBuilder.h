#pragma once
// The curve of a successful calculation run.

#include "calc/CalcState.h"
#include "chart/CurveChart.h"

namespace Kolvaro::Chart {

// From the run's curve, D10..D60, soil fractions, uniformity and porosity. porosityMeasured
// says whether the porosity was entered or estimated. A state that no run could have left
// (fewer than two points, diameters not positive or not increasing, values not finite) gives
// a chart whose Problem says why it cannot be drawn.
CurveChart BuildCurveChart(const CalcState& state, bool porosityMeasured);

} // namespace Kolvaro::Chart
