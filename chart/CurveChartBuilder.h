#pragma once
// The curve of a successful calculation run.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcState.h"
#include "calc/RangeVerdict.h"
#include "calc/RunOutcome.h"
#include "chart/BandScheme.h"
#include "chart/CurveChart.h"

namespace Kolvaro::Chart {

// From the run's curve, D10..D60, soil fractions, uniformity and porosity. porosityMeasured
// says whether the porosity was entered or estimated. A state that no run could have left
// (fewer than two points, diameters not positive or not increasing, values not finite) gives
// a chart whose Problem says why it cannot be drawn.
// The class bands are read off the drawn curve at the class limits (ClassSharesOnCurve), so
// that they agree with the curve beside them; the form's fractions may differ.
// bands: the size classes drawn behind the curve, the form's unless another scheme is chosen.
CurveChart BuildCurveChart(const CalcState& state, bool porosityMeasured,
                           BandSchemeId bands = BandSchemeId::Form);
// The same, with the porosity's source from the run's findings and a legend note for each
// extrapolated method (ExtrapolationNotes).
CurveChart BuildCurveChart(const CalcState& state, const RunFindings& findings,
                           BandSchemeId bands = BandSchemeId::Form);

// The names of the classes between the size-class limits, fine to coarse.
inline constexpr std::array<std::string_view, 5> SizeClassNames = {"Clay", "Silt", "Sand", "Gravel",
                                                                   "+3\""};

// One band per class that the limits (mm, rising) divide the axis into, fine to coarse, each
// with its share read off the curve; names[i] names the class below limits[i], the last name
// the class above every limit.
void AddBands(CurveChart& chart, const SizeCurve& curve, std::span<const double> limits,
              std::span<const std::string_view> names);
// "clay < 0.0048 mm, silt < 0.072 mm, sand < 4.7 mm, gravel < 75 mm"; without units on each
// limit, as the legend's room asks: "clay < 0.0048, silt < 0.072, sand < 4.7, gravel < 75 mm".
std::string LimitsText(std::span<const double> limits, std::span<const std::string_view> names,
                       bool withUnits = true);

// "Extrapolated (Kruger, Zunker): the first interval gives ...": one note per reason, naming
// the methods whose verdict is extrapolated for it.
std::vector<std::string> ExtrapolationNotes(const CalcState& state,
                                            const std::array<RangeVerdict, MethodCount>& verdicts);

} // namespace Kolvaro::Chart
