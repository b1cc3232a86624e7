#pragma once
// The columns of a lab sheet's sieve table, known by the captions of its header.

#include <string_view>
#include <vector>

namespace Kolvaro {

enum class SieveColumn {
    PercentFiner, // "% Finer", "% Passing", "Passing", "Percent", "Cum. % Passing"
    Diameter,     // "Grain Dia. (mm)", "Sieve (mm)", "Opening (mm)", "Diameter", "Size", "mm"
    Retained,     // "% Retained", "Mass Retained (g)": known, and never taken as % Finer
    SieveNumber,  // "Sieve No.", "Sieve #", "Mesh": known, and never taken as a diameter
    Other,        // anything else, or a caption that names two columns at once
};

// The column that one header cell names. Upper and lower case alike.
SieveColumn ColumnNamed(std::string_view caption);

// The columns that a header written with blanks only names, in order: its words are grouped
// into captions ("Sieve No. Opening(mm) %Passing" is three), one column each.
std::vector<SieveColumn> ColumnsNamedInWords(std::string_view header);

} // namespace Kolvaro
