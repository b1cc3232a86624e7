#include "chart/LogAxis.h"

#include <charconv>
#include <cmath>

#include "calc/NumberText.h"

namespace Kolvaro::Chart {

namespace {

// The decade d lies in: 10^k <= d < 10^(k + 1). log10 alone can land one off near a power.
int DecadeOf(double diameter) {
    int k = static_cast<int>(std::floor(std::log10(diameter)));
    while (PowerOfTen(k + 1) <= diameter)
        ++k;
    while (PowerOfTen(k) > diameter)
        --k;
    return k;
}

} // namespace

double PowerOfTen(int exponent) {
    // Read as the text "1e-3" is, the nearest double to the power; pow may be one unit off.
    const std::string text = "1e" + std::to_string(exponent);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

LogAxis LogAxis::Covering(double smallest, double largest) {
    LogAxis axis;
    axis.FirstDecade = DecadeOf(smallest);
    axis.LastDecade = DecadeOf(largest);
    if (PowerOfTen(axis.LastDecade) < largest || axis.LastDecade == axis.FirstDecade)
        ++axis.LastDecade;
    return axis;
}

double LogAxis::Smallest() const {
    return PowerOfTen(FirstDecade);
}

double LogAxis::Largest() const {
    return PowerOfTen(LastDecade);
}

double LogAxis::X(double diameter) const {
    return (std::log10(diameter) - FirstDecade) / Decades();
}

std::vector<AxisTick> LogAxis::Ticks() const {
    // An axis of more decades than can each carry a label (a curve over tens of decades) gets
    // a labelled tick every Step decades and none between them; one that would stand less
    // than half a step before the right end gives way to the end's own.
    const int step = (Decades() + MaxLabelledDecades - 1) / MaxLabelledDecades;
    std::vector<AxisTick> ticks;
    for (int k = FirstDecade; k <= LastDecade; ++k) {
        const bool shown =
            k == LastDecade || ((k - FirstDecade) % step == 0 && 2 * (LastDecade - k) >= step);
        if (!shown)
            continue;
        const double decade = PowerOfTen(k);
        ticks.push_back(
            {decade, static_cast<double>(k - FirstDecade) / Decades(), true, FormatPlain(decade)});
        if (k == LastDecade || step > 1)
            continue;
        for (int m = 2; m <= 9; ++m) {
            const double diameter = m * decade;
            ticks.push_back({diameter, X(diameter), false, {}});
        }
    }
    return ticks;
}

} // namespace Kolvaro::Chart
