#include "calc/FurtherMethods.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "calc/FurtherDiameters.h"
#include "calc/NumberText.h"
#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

namespace {

using namespace FurtherConstants;

constexpr double SecondsPerDay = 86400.0;

// m/d to cm/s.
double FromMetresPerDay(double metresPerDay) {
    return metresPerDay * 100.0 / SecondsPerDay;
}

// The d-values a method may read, each read by the run's own interpolation on a copy of the
// record; nothing where the fraction lies outside the curve's first and last points.
struct CurveValues {
    std::optional<double> D5, D10, D16, D50, D60, D84, D95;
};

std::optional<double> ReadDiameter(CalcState& copy, double fraction) {
    const SizeCurve& curve = copy.Curve;
    if (copy.RowCount < 2 || curve.Count() < copy.RowCount)
        return std::nullopt;
    if (fraction < curve.Point(1).Fraction || fraction > curve.Point(copy.RowCount).Fraction)
        return std::nullopt;
    return DiameterAtFraction(copy, fraction);
}

CurveValues ReadCurveValues(const CalcState& state) {
    CalcState copy = state;
    CurveValues values;
    values.D5 = ReadDiameter(copy, 0.05);
    values.D10 = ReadDiameter(copy, 0.1);
    values.D16 = ReadDiameter(copy, 0.16);
    values.D50 = ReadDiameter(copy, 0.5);
    values.D60 = ReadDiameter(copy, 0.6);
    values.D84 = ReadDiameter(copy, 0.84);
    values.D95 = ReadDiameter(copy, 0.95);
    return values;
}

// Everything a method reads from the run.
struct RunValues {
    const SizeCurve& Curve;
    CurveValues D;
    double Porosity;       // n
    double VoidRatio;      // e = n / (1 - n)
    double Water;          // g/ν, (m/s^2) / (mm^2/s)
    std::string CurveSpan; // "from 20 % to 90 % finer"
};

// What one method's function gives: K or a refusal, and the values it used.
struct Outcome {
    std::optional<double> K = {};
    std::string Refusal = {};
    std::vector<FurtherValue> Diameters = {};
    std::vector<FurtherValue> Parameters = {};
};

// Nothing when every named d-value was read, else the refusal naming those that were not.
std::optional<std::string>
MissingDiameters(const RunValues& run,
                 std::initializer_list<std::pair<const char*, std::optional<double>>> needed) {
    std::vector<const char*> missing;
    for (const auto& [symbol, value] : needed)
        if (!value)
            missing.push_back(symbol);
    if (missing.empty())
        return std::nullopt;
    std::string names;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0)
            names += i + 1 == missing.size() ? " and " : ", ";
        names += missing[i];
    }
    return names + (missing.size() == 1 ? " lies" : " lie") +
           " outside the curve, whose points run " + run.CurveSpan;
}

Outcome Refused(std::string reason) {
    Outcome outcome;
    outcome.Refusal = std::move(reason);
    return outcome;
}

// K = ((g/ν) C) φ de^2, the ten methods' order of operations.
double FluidK(const RunValues& run, double c, double phi, double de) {
    return ((run.Water * c) * phi) * de * de;
}

double PorosityCubeRatio(double n) {
    return n * n * n / ((1.0 - n) * (1.0 - n));
}

double VoidRatioFunction(double e) {
    return e * e * e / (1.0 + e);
}

Outcome HazenSimplified(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d10", run.D.D10}}))
        return Refused(*missing);
    const double d10 = *run.D.D10;
    return {.K = HazenC * (d10 / 10.0) * (d10 / 10.0), .Diameters = {{"d10", d10}}};
}

Outcome KozenyCarman(const RunValues& run) {
    const double de = KozenyCarmanDiameter(run.Curve);
    return {.K = FluidK(run, KozenyCarmanC, PorosityCubeRatio(run.Porosity), de),
            .Diameters = {{"de", de}},
            .Parameters = {{"n", run.Porosity}}};
}

Outcome Carrier(const RunValues& run) {
    const double de = CarrierDiameter(run.Curve);
    const double c = 100.0 / (CarrierKozenyConstant * CarrierShapeFactor * CarrierShapeFactor);
    return {.K = FluidK(run, c, VoidRatioFunction(run.VoidRatio), de),
            .Diameters = {{"Deff", de}},
            .Parameters = {{"e", run.VoidRatio}}};
}

Outcome Zamarin(const RunValues& run) {
    const double de = ZamarinDiameter(run.Curve);
    const double n = run.Porosity;
    const double packing = 1.275 - 1.5 * n;
    return {.K = FluidK(run, ZamarinC, PorosityCubeRatio(n) * (packing * packing), de),
            .Diameters = {{"de", de}},
            .Parameters = {{"n", n}}};
}

Outcome Barr(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d10", run.D.D10}}))
        return Refused(*missing);
    const double d10 = *run.D.D10;
    const double c = 100.0 / (36.0 * 5.0 * BarrShapeSquared);
    return {.K = FluidK(run, c, PorosityCubeRatio(run.Porosity), d10),
            .Diameters = {{"d10", d10}},
            .Parameters = {{"n", run.Porosity}}};
}

Outcome AlyamaniSen(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d10", run.D.D10}, {"d50", run.D.D50}}))
        return Refused(*missing);
    const double d10 = *run.D.D10;
    const double d50 = *run.D.D50;
    // The intercept on an arithmetic size axis of the line through (d10, 10 %), (d50, 50 %).
    const double intercept = d10 - (d50 - d10) / 4.0;
    const double bracket = intercept + AlyamaniSenSlope * (d50 - d10);
    Outcome outcome{.Diameters = {{"d10", d10}, {"d50", d50}}};
    if (!(bracket > 0.0)) {
        std::string& refusal = outcome.Refusal;
        refusal.reserve(128);
        refusal += "d50 = ";
        AppendReadable(refusal, d50, 4);
        refusal += " mm is ";
        refusal += bracket == 0.0 ? "5.44" : "more than 5.44";
        refusal += " times d10 = ";
        AppendReadable(refusal, d10, 4);
        refusal += " mm: the bracket I0 + 0.025 (d50 − d10) = ";
        refusal += FormatScientific(bracket);
        refusal += " mm is ";
        refusal += bracket == 0.0 ? "zero" : "negative";
        return outcome;
    }
    outcome.K = FromMetresPerDay(AlyamaniSenC * bracket * bracket);
    return outcome;
}

Outcome Chapuis(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d10", run.D.D10}}))
        return Refused(*missing);
    const double d10 = *run.D.D10;
    const double e = run.VoidRatio;
    return {.K = ChapuisC * std::pow(d10 * d10 * VoidRatioFunction(e), ChapuisExponent),
            .Diameters = {{"d10", d10}},
            .Parameters = {{"e", e}}};
}

Outcome Navfac(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d10", run.D.D10}}))
        return Refused(*missing);
    const double d10 = *run.D.D10;
    const double e = run.VoidRatio;
    Outcome outcome{.K = std::pow(10.0, NavfacA * e - NavfacB) *
                         std::pow(d10, std::pow(10.0, NavfacC - NavfacD * e)),
                    .Diameters = {{"d10", d10}},
                    .Parameters = {{"e", e}}};
    if (run.D.D5)
        outcome.Diameters.push_back({"d5", *run.D.D5});
    return outcome;
}

Outcome KrumbeinMonk(const RunValues& run) {
    if (auto missing = MissingDiameters(
            run, {{"d5", run.D.D5}, {"d16", run.D.D16}, {"d84", run.D.D84}, {"d95", run.D.D95}}))
        return Refused(*missing);
    const double gm = GeometricMeanDiameter(run.Curve);
    const double sorting = FolkWardSorting(*run.D.D5, *run.D.D16, *run.D.D84, *run.D.D95);
    // 760 darcy per mm^2 in Kolvaro's units: 1 darcy = 9.869233e-13 m^2, 1 mm^2 = 1e-6 m^2,
    // and (g/ν) with ν in mm^2/s carries 1e6; K in cm/s carries 100.
    const double c = KrumbeinMonkC * DarcySquareMetres * 1e8;
    return {.K = FluidK(run, c, std::exp(-KrumbeinMonkSorting * sorting), gm),
            .Diameters = {{"GM", gm},
                          {"d5", *run.D.D5},
                          {"d16", *run.D.D16},
                          {"d84", *run.D.D84},
                          {"d95", *run.D.D95}},
            .Parameters = {{"σφ", sorting}}};
}

Outcome Shepherd(const RunValues& run) {
    if (auto missing = MissingDiameters(run, {{"d50", run.D.D50}}))
        return Refused(*missing);
    const double d50 = *run.D.D50;
    const double gallonsPerDayPerSquareFoot = ShepherdC * std::pow(d50, ShepherdExponent);
    const double metresPerDay =
        gallonsPerDayPerSquareFoot * GallonCubicMetres / (FootMetres * FootMetres);
    return {.K = FromMetresPerDay(metresPerDay), .Diameters = {{"d50", d50}}};
}

Outcome Evaluate(FurtherMethod method, const RunValues& run) {
    switch (method) {
    case FurtherMethod::HazenSimplified:
        return HazenSimplified(run);
    case FurtherMethod::KozenyCarman:
        return KozenyCarman(run);
    case FurtherMethod::Carrier:
        return Carrier(run);
    case FurtherMethod::Zamarin:
        return Zamarin(run);
    case FurtherMethod::Barr:
        return Barr(run);
    case FurtherMethod::AlyamaniSen:
        return AlyamaniSen(run);
    case FurtherMethod::Chapuis:
        return Chapuis(run);
    case FurtherMethod::Navfac:
        return Navfac(run);
    case FurtherMethod::KrumbeinMonk:
        return KrumbeinMonk(run);
    case FurtherMethod::Shepherd:
        break;
    }
    return Shepherd(run);
}

std::string CurveSpan(const CalcState& state) {
    if (state.RowCount < 1 || state.Curve.Count() < state.RowCount)
        return "nowhere";
    return "from " + FormatPlain(state.Curve.Point(1).Fraction * 100.0) + " % to " +
           FormatPlain(state.Curve.Point(state.RowCount).Fraction * 100.0) + " % finer";
}

FurtherRangeValues RangeValuesOf(const RunValues& run) {
    FurtherRangeValues values;
    values.D10 = run.D.D10;
    if (run.D.D10 && run.D.D60)
        values.Uniformity = *run.D.D60 / *run.D.D10;
    values.VoidRatio = run.VoidRatio;
    if (run.D.D10 && run.D.D5)
        values.D10OverD5 = *run.D.D10 / *run.D.D5;
    return values;
}

} // namespace

std::array<FurtherMethodResult, FurtherMethodCount> ComputeFurtherMethods(const CalcState& state) {
    const double n = state.PorosityUsed;
    const RunValues run{.Curve = state.Curve,
                        .D = ReadCurveValues(state),
                        .Porosity = n,
                        .VoidRatio = n / (1.0 - n),
                        .Water = state.Gravity / state.Viscosity,
                        .CurveSpan = CurveSpan(state)};
    const FurtherRangeValues rangeValues = RangeValuesOf(run);

    std::array<FurtherMethodResult, FurtherMethodCount> results;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const FurtherMethodRecord& record = FurtherMethodData[i];
        Outcome outcome = Evaluate(record.Method, run);
        if (outcome.K && !std::isfinite(*outcome.K)) {
            outcome.K.reset();
            outcome.Refusal = "K is beyond the range of numbers for this sample";
        }
        FurtherMethodResult& result = results[i];
        result.Method = record.Method;
        result.Name = record.Name;
        result.K = outcome.K;
        result.Refusal = std::move(outcome.Refusal);
        result.Diameters = std::move(outcome.Diameters);
        result.Parameters = std::move(outcome.Parameters);
        result.Verdict = EvaluateFurtherRange(record, rangeValues);
        result.UsesRunWater = record.UsesRunWater;
        result.CitationKey = record.CitationKey;
    }
    return results;
}

} // namespace Kolvaro
