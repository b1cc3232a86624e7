#include "calc/DrawnCurve.h"

#include <algorithm>
#include <cmath>

#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

double FractionFinerOnCurve(const SizeCurve& curve, double diameter) {
    const int count = curve.Count();
    if (count < 1 || diameter <= curve.Point(1).Diameter)
        return 0.0;
    if (diameter >= curve.Point(count).Diameter)
        return 1.0;
    int lower = 1; // the last row at or below the diameter; lower < count
    while (curve.Point(lower + 1).Diameter <= diameter)
        ++lower;
    const SievePoint& below = curve.Point(lower);
    const SievePoint& above = curve.Point(lower + 1);
    if (below.Diameter == diameter)
        return below.Fraction;
    // Two neighbouring diameters may round to one logarithm: the reading then stays on the
    // lower row rather than dividing by zero.
    const double span = std::log(above.Diameter) - std::log(below.Diameter);
    double weight = span > 0.0 ? (std::log(diameter) - std::log(below.Diameter)) / span : 0.0;
    weight = std::clamp(std::isfinite(weight) ? weight : 0.0, 0.0, 1.0);
    return below.Fraction + (above.Fraction - below.Fraction) * weight;
}

double DiameterOnCurve(const CalcState& state, double fraction) {
    CalcState scratch = state;
    return DiameterAtFraction(scratch, fraction);
}

std::vector<double> ClassSharesOnCurve(const SizeCurve& curve, std::span<const double> limits) {
    std::vector<double> shares;
    double finer = 0.0;
    for (double limit : limits) {
        const double next = std::max(finer, FractionFinerOnCurve(curve, limit));
        shares.push_back(next - finer);
        finer = next;
    }
    shares.push_back(1.0 - finer);
    return shares;
}

} // namespace Kolvaro
