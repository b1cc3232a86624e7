#include "chart/LogAxis.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Kolvaro::Chart {

namespace {

// A diameter's place among the decades, from its shortest decimal form d.ddd * 10^Exponent:
// the double that is written "0.001" is in the decade 10^-3 and starts it, though the double
// itself lies a little off the power.
struct DecimalPlace {
    int Exponent = 0;
    bool PowerOfTen = false; // written as 1 * 10^Exponent
};

DecimalPlace PlaceOf(double diameter) {
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, diameter, std::chars_format::scientific);
    const std::string_view shown(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = shown.find('e');
    DecimalPlace place;
    if (written.ec != std::errc() || e == std::string_view::npos)
        return place;
    std::string_view exponent = shown.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), place.Exponent);
    place.PowerOfTen = shown.substr(0, e) == "1";
    return place;
}

} // namespace

std::string DecadeMultipleText(int multiple, int exponent) {
    const char digit = static_cast<char>('0' + multiple);
    if (exponent < -6 || exponent >= 15) {
        const std::string digits = std::to_string(std::abs(exponent));
        return std::string(1, digit) + "E" + (exponent < 0 ? "-" : "+") +
               (digits.size() < 2 ? "0" : "") + digits;
    }
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digit;
    return digit + std::string(static_cast<std::size_t>(exponent), '0');
}

LogAxis LogAxis::Covering(double smallest, double largest) {
    LogAxis axis;
    if (!(std::isfinite(smallest) && std::isfinite(largest) && smallest > 0.0 &&
          largest >= smallest))
        return axis;
    axis.FirstDecade = PlaceOf(smallest).Exponent;
    const DecimalPlace last = PlaceOf(largest);
    axis.LastDecade = last.Exponent;
    if (!last.PowerOfTen || axis.LastDecade == axis.FirstDecade)
        ++axis.LastDecade;
    return axis;
}

double LogAxis::X(double diameter) const {
    return (std::log10(diameter) - FirstDecade) / Decades();
}

std::vector<AxisTick> LogAxis::Ticks() const {
    // An axis of more decades than can each carry a label (a curve over tens of decades) gets
    // a labelled tick every Step decades and none between them; one that would stand less
    // than half a step before the right end gives way to the end's own.
    const int step = (Decades() + MaxLabelledDecades - 1) / MaxLabelledDecades;
    const bool shortAxis = Decades() <= ShortAxisDecades;
    std::vector<AxisTick> ticks;
    for (int k = FirstDecade; k <= LastDecade; ++k) {
        const bool shown =
            k == LastDecade || ((k - FirstDecade) % step == 0 && 2 * (LastDecade - k) >= step);
        if (!shown)
            continue;
        ticks.push_back({1, k, static_cast<double>(k - FirstDecade) / Decades(), true,
                         DecadeMultipleText(1, k)});
        if (k == LastDecade || step > 1)
            continue;
        for (int m = 2; m <= 9; ++m) {
            const bool labelled = shortAxis && (m == 2 || m == 5);
            ticks.push_back({m, k, (k - FirstDecade + std::log10(m)) / Decades(), false,
                             labelled ? DecadeMultipleText(m, k) : std::string()});
        }
    }
    return ticks;
}

} // namespace Kolvaro::Chart
