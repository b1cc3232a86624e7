#pragma once
// The eight-row sieve sample of a medium sand: the worked example of the tests and the
// benchmarks, in every form they need.

#include <array>
#include <string>

#include "calc/CalcInput.h"

namespace Kolvaro::Testing {

struct SieveRow {
    const char* Percent; // "% Finer"
    const char* Dia;     // "Grain Dia. (mm)"
};

inline constexpr std::array<SieveRow, 8> EightRowSieve{{
    {"0", "0.04"},
    {"4", "0.075"},
    {"12", "0.15"},
    {"20", "0.21"},
    {"45", "0.425"},
    {"70", "0.85"},
    {"92", "2"},
    {"100", "6.3"},
}};

// The sample in the form's rows 0 to 7; every other text empty.
inline CalcInput EightRowInput() {
    CalcInput input;
    for (std::size_t i = 0; i < EightRowSieve.size(); ++i) {
        input.Percent[i] = EightRowSieve[i].Percent;
        input.Dia[i] = EightRowSieve[i].Dia;
    }
    return input;
}

// The sample as a sample file: one row a line, "% Finer", separator, diameter.
inline std::string EightRowFileText(char separator = ' ') {
    std::string text;
    for (const SieveRow& row : EightRowSieve)
        text += std::string(row.Percent) + separator + row.Dia + '\n';
    return text;
}

// The sample's range verdicts by method (Hazen first), as the tooltips and the JSON say them:
// U = 5.107 puts Hazen and USBR outside their ranges.
inline constexpr const char* EightRowRangeTexts[] = {
    "Outside range: U = 5.107 is not below 5",
    "Within range: de = 0.1261",
    "Descriptive only: the range names soil types, not numbers",
    "Within range: de = 0.1261, U = 5.107",
    "Within range: de = 0.1851",
    "Within range: U = 5.107",
    "Descriptive only: the range names soil types, not numbers",
    "Descriptive only: the range names soil types, not numbers",
    "Descriptive only: the range names soil types, not numbers",
    "Outside range: U = 5.107 is not below 5",
};

} // namespace Kolvaro::Testing
