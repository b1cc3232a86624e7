#include "chart/CurveChartBuilder.h"

#include <cmath>

#include "calc/NumberText.h"
#include "describe/CurveReader.h"

namespace Kolvaro::Chart {

namespace {

bool Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

std::string CurveProblem(const CalcState& state) {
    const SizeCurve& curve = state.Curve;
    if (curve.Count() < 2)
        return "The curve needs at least two rows.";
    for (int i = 1; i <= curve.Count(); ++i) {
        const SievePoint& point = curve.Point(i);
        if (!Finite({point.Diameter, point.Fraction}) || !(point.Diameter > 0.0))
            return "Every grain diameter must be a number greater than 0.";
        if (i > 1 && !(point.Diameter > curve.Point(i - 1).Diameter))
            return "The grain diameters must increase from row to row.";
    }
    if (!Finite({state.D10, state.D17, state.D20, state.D60, state.UniformityRatio,
                 state.PorosityUsed, state.Clay, state.Silt, state.Sand, state.Gravel,
                 state.Plus3}) ||
        !(state.D10 > 0.0) || !(state.D60 > 0.0))
        return "The calculation gave no finite characteristic diameters.";
    return {};
}

double Clamp01(double value) {
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

// The share of each class: the engine's fraction where the form shows one, else read off the
// drawn curve at the class limits.
void AddBands(CurveChart& chart, const CalcState& state, const BandScheme& scheme) {
    const CurveReader reader(state.Curve);
    double lowerLimit = 0.0; // mm; 0: from the axis' left end
    double finerBelow = 0.0;
    for (const BandClass& sizeClass : scheme.Classes) {
        const double upperLimit = sizeClass.UpperLimit; // 0: to the axis' right end
        const double finerAbove =
            upperLimit > 0.0 ? reader.FractionFinerThan(upperLimit).Value : 1.0;
        ClassBand band;
        band.Name = sizeClass.Name;
        band.Fraction = sizeClass.EngineFraction != nullptr ? state.*sizeClass.EngineFraction
                                                            : Clamp01(finerAbove - finerBelow);
        band.Percent = FormatPercent(band.Fraction);
        band.FromX = lowerLimit > 0.0 ? Clamp01(chart.Axis.X(lowerLimit)) : 0.0;
        band.ToX = upperLimit > 0.0 ? Clamp01(chart.Axis.X(upperLimit)) : 1.0;
        chart.Bands.push_back(band);
        lowerLimit = upperLimit;
        finerBelow = finerAbove;
    }
}

// The form's five classes on one line, as the results panel lists them; another scheme names
// itself and lists, coarse to fine, the classes that hold a whole percent or more, each an
// item of its own so that the legend wraps between them.
void AddClassLegend(CurveChart& chart, const BandScheme& scheme) {
    if (scheme.Id == BandSchemeId::Form) {
        std::string fractions;
        for (auto it = chart.Bands.rbegin(); it != chart.Bands.rend(); ++it)
            fractions += (fractions.empty() ? "" : "   ") + it->Name + " " + it->Percent;
        chart.Legend.push_back(fractions);
        return;
    }
    std::string prefix = std::string(scheme.Title) + ":  ";
    for (auto it = chart.Bands.rbegin(); it != chart.Bands.rend(); ++it) {
        if (it->Percent == FormatPercent(0.0))
            continue;
        chart.Legend.push_back(prefix + it->Name + " " + it->Percent);
        prefix.clear();
    }
    if (!prefix.empty())
        chart.Legend.push_back(std::string(scheme.Title));
}

} // namespace

CurveChart BuildCurveChart(const CalcState& state, bool porosityMeasured, BandSchemeId bands) {
    CurveChart chart;
    chart.Problem = CurveProblem(state);
    if (!chart.Problem.empty())
        return chart;
    const SizeCurve& curve = state.Curve;
    chart.Axis = LogAxis::Covering(curve.Point(1).Diameter, curve.Point(curve.Count()).Diameter);
    chart.DiameterTicks = chart.Axis.Ticks();
    for (int percent = 0; percent <= 100; percent += 10)
        chart.PercentTicks.push_back({percent / 100.0, std::to_string(percent)});

    // Between two rows the engine interpolates the diameter geometrically with weights linear
    // in the fraction: a straight line on the log axis, so the rows themselves are the
    // polyline.
    for (const SievePoint& point : curve.Points) {
        const PlotPoint at{chart.Axis.X(point.Diameter), Clamp01(point.Fraction)};
        chart.Points.push_back({point.Diameter, point.Fraction * 100.0, at});
        chart.Curve.push_back(at);
    }

    const struct {
        const char* Name;
        double Fraction;
        double Diameter;
    } marked[] = {{"d10", 0.1, state.D10},
                  {"d17", 0.17, state.D17},
                  {"d20", 0.2, state.D20},
                  {"d60", 0.6, state.D60}};
    for (const auto& mark : marked)
        chart.Marked.push_back(
            {mark.Name,
             mark.Fraction,
             mark.Diameter,
             std::string(mark.Name) + " = " + FormatReadable(mark.Diameter, 4) + " mm",
             {chart.Axis.X(mark.Diameter), mark.Fraction}});

    const BandScheme& scheme = BandSchemeOf(bands);
    AddBands(chart, state, scheme);

    chart.Legend.push_back("Uniformity U = d60 / d10 = " +
                           FormatReadable(state.UniformityRatio, 3));
    chart.Legend.push_back("Porosity = " + FormatDecimals(state.PorosityUsed, 3) +
                           (porosityMeasured ? " (measured)" : " (estimated)"));
    AddClassLegend(chart, scheme);
    return chart;
}

} // namespace Kolvaro::Chart
