#include "calc/ConductivityText.h"

#include <cmath>
#include <cstdlib>

#include "calc/NumberText.h"

namespace Kolvaro {

std::string ConductivityText(ConductivityUnit unit, double centimetresPerSecond,
                             const NumberFormat& format) {
    const double value = ConductivityIn(unit, centimetresPerSecond);
    if (std::isfinite(value) || !std::isfinite(centimetresPerSecond))
        return format(value);
    std::string text = format(ConductivityIn(unit, centimetresPerSecond / 1000.0));
    const std::size_t e = text.find_last_of("Ee");
    if (e == std::string::npos)
        return text; // no format in this program writes 1e305 without an exponent
    const int exponent = std::atoi(text.c_str() + e + 1) + 3;
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return text.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + digits;
}

std::string FormatConductivity(ConductivityUnit unit, double centimetresPerSecond, char separator) {
    return ConductivityText(unit, centimetresPerSecond, [separator](double value) {
        return FormatScientific(value, separator);
    });
}

} // namespace Kolvaro
