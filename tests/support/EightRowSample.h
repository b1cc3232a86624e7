#pragma once
// The eight-row sieve sample of a medium sand: the worked example of the tests and the
// benchmarks, in every form they need.

#include <array>
#include <string>
#include <utility>
#include <vector>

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

// The sample's rows as pairs of texts, "% Finer" first, from the 0 % row down.
inline std::vector<std::pair<std::string, std::string>> EightRowPairs() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const SieveRow& row : EightRowSieve)
        rows.emplace_back(row.Percent, row.Dia);
    return rows;
}

// How a text writes the sample's table.
struct EightRowTableForm {
    char Separator = ' ';       // between the two cells of a row
    const char* Header = "";    // the first line, when not empty
    bool DiaFirst = false;      // the diameter cell before the "% Finer" one
    bool LargestFirst = false;  // from the 100 % row up, as lab sheets list their sieves
    const char* LineEnd = "\n"; // after every line
};

// The sample's table as a text of that form.
inline std::string EightRowTable(const EightRowTableForm& form) {
    std::string text;
    if (*form.Header != '\0')
        text += std::string(form.Header) + form.LineEnd;
    for (std::size_t i = 0; i < EightRowSieve.size(); ++i) {
        const SieveRow& row = EightRowSieve[form.LargestFirst ? EightRowSieve.size() - 1 - i : i];
        text += form.DiaFirst ? std::string(row.Dia) + form.Separator + row.Percent
                              : std::string(row.Percent) + form.Separator + row.Dia;
        text += form.LineEnd;
    }
    return text;
}

// The sample as a sample file: one row a line, "% Finer", separator, diameter.
inline std::string EightRowFileText(char separator = ' ') {
    return EightRowTable({.Separator = separator});
}

// The sample as the window's File > Save Sample writes it.
inline std::string EightRowSavedText() {
    return "# Kolvaro sample\n" +
           EightRowTable({.Separator = ',', .Header = "% Finer,Grain Dia. (mm)"});
}

// The sample as cells copied from a spreadsheet: tab-separated, a header, CR LF line ends.
inline std::string EightRowSpreadsheetText() {
    return EightRowTable(
        {.Separator = '\t', .Header = "% Finer\tGrain Dia. (mm)", .LineEnd = "\r\n"});
}

// The sample as a lab sheet lists it: diameter first, from the largest sieve down.
inline std::string EightRowLabSheetText() {
    return EightRowTable({.Separator = '\t',
                          .Header = "Sieve (mm)\t% Passing",
                          .DiaFirst = true,
                          .LargestFirst = true});
}

// The sample's range verdicts by method (Hazen first), as the tooltips and the JSON say them:
// U = 5.107 puts Hazen and USBR outside their ranges.
inline constexpr const char* EightRowRangeTexts[] = {
    "Outside range: U = 5.107 is not below 5",
    "Within range: de = 0.1261",
    "Outside range: d50 = 0.488 mm is not a coarse sand (0.5–2 mm)",
    "Within range: de = 0.1261, U = 5.107",
    "Within range: d50 = 0.488 mm, de = 0.1851",
    "Extrapolated: the first interval gives 22 % of 1/de (more than 20 %) and depends on the 0 % "
    "row's diameter (0.04 mm)",
    "Outside range: d50 = 0.488 mm is not a coarse sand (0.5–2 mm)",
    "Extrapolated: the first interval gives 22 % of 1/de (more than 20 %) and depends on the 0 % "
    "row's diameter (0.04 mm)",
    "Within range: d50 = 0.488 mm",
    "Outside range: U = 5.107 is not below 5",
};

} // namespace Kolvaro::Testing
