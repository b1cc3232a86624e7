#include "calc/ExtrapolatedDiameter.h"

#include <cmath>

#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

// The engine's fine-fraction rule (EffectiveDiameters): a first row below this diameter adds
// 3/2 ΔW1 / d1 to Kozeny's and Zunker's sums.
constexpr double FineFractionDiameter = 0.0025;

// One interval's term of a sum method's 1/de, as the engine forms it.
double IntervalTerm(int method, const SievePoint& p, const SievePoint& q) {
    const double weight = q.Fraction - p.Fraction;
    if (method == Kruger)
        return 2.0 * (weight / (q.Diameter + p.Diameter));
    if (method == Kozeny)
        return weight * (q.Diameter + p.Diameter) / (2.0 * q.Diameter * p.Diameter);
    return weight * (q.Diameter - p.Diameter) /
           (q.Diameter * p.Diameter * std::log(q.Diameter / p.Diameter));
}

bool SumMethod(int method) {
    return method == Kruger || method == Kozeny || method == Zunker;
}

// The fraction at which a one-diameter method reads its diameter, and the diameter's name.
struct ReadDiameter {
    const char* Name;
    double Fraction;
    double Value;
};

ReadDiameter DiameterOf(const CalcState& state, int method) {
    if (method == Sauerbrei)
        return {"d17", 0.17, state.D17};
    if (method == USBR)
        return {"d20", 0.2, state.D20};
    return {"d10", 0.1, state.D10};
}

std::string Millimetres(double value) {
    return FormatSignificant(value, 3) + " mm";
}

std::string Percent(double share) {
    return FormatWhole(share * 100.0) + " %";
}

} // namespace

double FirstIntervalShare(const CalcState& state, int method) {
    const SizeCurve& curve = state.Curve;
    if (!SumMethod(method) || curve.Count() < 2)
        return 0.0;
    double first = IntervalTerm(method, curve.Point(1), curve.Point(2));
    if (method == Zunker && curve.Point(2).Diameter == FineFractionDiameter)
        first = 600.0 * curve.Point(2).Fraction;
    if (method != Kruger && curve.Point(1).Diameter < FineFractionDiameter)
        first += 3.0 / 2.0 * (curve.Point(2).Fraction - curve.Point(1).Fraction) /
                 curve.Point(1).Diameter;
    double rest = 0.0;
    for (int i = 2; i < curve.Count(); ++i)
        rest += IntervalTerm(method, curve.Point(i), curve.Point(i + 1));
    const double total = first + rest;
    if (!(total > 0.0) || !std::isfinite(total))
        return 0.0;
    return first / total;
}

std::optional<std::string> ExtrapolationOf(const CalcState& state, int method) {
    const SizeCurve& curve = state.Curve;
    const int count = curve.Count();
    if (count < 2)
        return std::nullopt;
    const std::string closing = "the 0 % row's diameter";
    if (SumMethod(method)) {
        const double share = FirstIntervalShare(state, method);
        if (!(share > FirstIntervalShareLimit))
            return std::nullopt;
        const bool fineTerm = method != Kruger && curve.Point(1).Diameter < FineFractionDiameter;
        return std::string(fineTerm ? "the first interval and the fine-fraction term give "
                                    : "the first interval gives ") +
               Percent(share) + " of 1/de (more than " + Percent(FirstIntervalShareLimit) +
               ") and depend" + (fineTerm ? "" : "s") + " on " + closing + " (" +
               Millimetres(curve.Point(1).Diameter) + ")";
    }
    const ReadDiameter read = DiameterOf(state, method);
    if (count > 2 && !(read.Fraction < curve.Point(2).Fraction))
        return std::nullopt;
    const std::string where = count > 2 ? "lies below the finest measured sieve (" +
                                              Millimetres(curve.Point(2).Diameter) + ")"
                                        : "lies between the curve's two closing rows";
    return std::string(read.Name) + " = " + Millimetres(read.Value) + " " + where +
           " and depends on " + closing;
}

} // namespace Kolvaro
