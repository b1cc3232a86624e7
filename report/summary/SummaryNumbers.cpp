#include "report/summary/SummaryNumbers.h"

#include <cmath>
#include <cstdlib>

#include "calc/NumberText.h"
#include "calc/RangeSummary.h"

namespace Kolvaro {

std::string SummaryKText(double k, char separator) {
    return FormatScientific(k, separator);
}

std::string SummaryKDayText(double k, char separator) {
    const double perDay = k * CmPerSecondToMetresPerDay;
    if (std::isfinite(perDay) || !std::isfinite(k))
        return SummaryKText(perDay, separator);
    std::string text = SummaryKText(k * (CmPerSecondToMetresPerDay / 1000.0), separator);
    const std::size_t e = text.find('E');
    const int exponent = std::stoi(text.substr(e + 1)) + 3;
    return text.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

} // namespace Kolvaro
