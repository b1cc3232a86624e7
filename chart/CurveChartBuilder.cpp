#include "chart/CurveChartBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "calc/DrawnCurve.h"
#include "calc/NumberText.h"
#include "calc/SizeClasses.h"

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

} // namespace

void AddBands(CurveChart& chart, const SizeCurve& curve, std::span<const double> limits,
              std::span<const std::string_view> names) {
    const std::vector<double> shares = ClassSharesOnCurve(curve, limits);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        ClassBand band;
        band.Name = i < names.size() ? std::string(names[i]) : std::string();
        band.Fraction = shares[i];
        band.Percent = FormatPercent(shares[i]);
        band.FromX = i > 0 ? Clamp01(chart.Axis.X(limits[i - 1])) : 0.0;
        band.ToX = i < limits.size() ? Clamp01(chart.Axis.X(limits[i])) : 1.0;
        chart.Bands.push_back(band);
    }
}

std::string LimitsText(std::span<const double> limits, std::span<const std::string_view> names,
                       bool withUnits) {
    std::string text;
    for (std::size_t i = 0; i < limits.size() && i < names.size(); ++i) {
        std::string name(names[i]);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        text += (text.empty() ? "" : ", ") + name + " < " + FormatPlain(limits[i]) +
                (withUnits ? " mm" : "");
    }
    return text + (withUnits ? "" : " mm");
}

namespace {

// Another scheme than the form's names itself and lists, coarse to fine, the classes that hold
// a whole percent or more, each an item of its own so that the legend wraps between them.
void AddSchemeLegend(CurveChart& chart, const BandScheme& scheme) {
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
    std::vector<double> limits;
    std::vector<std::string_view> names;
    if (bands != BandSchemeId::Form) {
        for (const BandClass& sizeClass : scheme.Classes) {
            names.push_back(sizeClass.Name);
            if (sizeClass.UpperLimit > 0.0)
                limits.push_back(sizeClass.UpperLimit);
        }
        AddBands(chart, curve, limits, names);
    } else {
        AddBands(chart, curve, SizeClasses::Boundaries, SizeClassNames);
    }

    chart.Legend.push_back("Uniformity U = d60 / d10 = " +
                           FormatReadable(state.UniformityRatio, 3));
    chart.Legend.push_back("Porosity = " + FormatDecimals(state.PorosityUsed, 3) +
                           (porosityMeasured ? " (measured)" : " (estimated)"));
    if (bands != BandSchemeId::Form) {
        AddSchemeLegend(chart, scheme);
        return chart;
    }
    std::string fractions;
    for (auto it = chart.Bands.rbegin(); it != chart.Bands.rend(); ++it)
        fractions += (fractions.empty() ? "" : "   ") + it->Name + " " + it->Percent;
    chart.Legend.push_back(fractions);
    chart.Legend.push_back(LimitsText(SizeClasses::Boundaries, SizeClassNames, false));
    return chart;
}

CurveChart BuildCurveChart(const CalcState& state, const RunFindings& findings,
                           BandSchemeId bands) {
    CurveChart chart = BuildCurveChart(state, findings.PorosityMeasured(), bands);
    if (chart.Problem.empty())
        for (const std::string& note : ExtrapolationNotes(state, findings.Verdicts))
            chart.Legend.push_back(note);
    return chart;
}

std::vector<std::string> ExtrapolationNotes(const CalcState& state,
                                            const std::array<RangeVerdict, MethodCount>& verdicts) {
    // Methods with one reason share one note: "Extrapolated (Hazen, Slichter): d10 = ...".
    std::vector<std::pair<std::string, std::string>> notes; // reason, method names
    for (int i = 1; i <= MethodCount; ++i) {
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (verdict.Outcome != RangeOutcome::Extrapolated)
            continue;
        const std::string& name = state.Methods.Method(i).Name;
        auto same = std::find_if(notes.begin(), notes.end(),
                                 [&](const auto& note) { return note.first == verdict.Reason; });
        if (same == notes.end())
            notes.emplace_back(verdict.Reason, name);
        else
            same->second += ", " + name;
    }
    // The legend is short of room: the reason without its closing words, which "Extrapolated"
    // says already.
    std::vector<std::string> lines;
    for (const auto& [reason, names] : notes) {
        const std::size_t depends = reason.find(" and depend");
        lines.push_back("Extrapolated (" + names + "): " + reason.substr(0, depends));
    }
    return lines;
}

} // namespace Kolvaro::Chart
