#pragma once
// What a report takes from the system's regional settings, read once per print run.

#include <string>

namespace Kolvaro {

struct ReportLocale {
    std::string ShortDate;       // the report date in the system's short date form
    char DecimalSeparator = '.'; // of the plain number, "Fixed" and "Scientific" texts
};

} // namespace Kolvaro
