#pragma once
// A laboratory's sieve table pasted into the form: cells copied from a spreadsheet
// (tab-separated) or text with commas, semicolons or blanks, one sieve row per line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kolvaro {

struct LabTableRow {
    std::string Percent; // "% Finer" text, as pasted
    std::string Dia;     // grain diameter text, mm, as pasted
    int Line = 0;        // 1-based line of the pasted text
};

struct LabTable {
    // In form order: a table listed from the largest sieve down is turned round, so that the
    // 0 % row comes first.
    std::vector<LabTableRow> Rows;
    // One cell per line: the cells fill only the column that the paste went into (Percent).
    bool SingleColumn = false;
    std::string Error; // empty when every row can be entered
};

// Nothing when text is a single line (trailing line breaks aside): that is a paste into a
// text field. Otherwise the rows of the table. A first line that is not numbers is a header;
// where it names its columns ("Sieve (mm)", "Size", "Diameter" / "% Passing", "% Finer",
// "Percent"), their order is used and other columns are left out. A cell that is not a
// number is refused with the line it is on.
std::optional<LabTable> ParseLabTable(std::string_view text);

} // namespace Kolvaro
