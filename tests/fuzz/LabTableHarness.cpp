#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/NumberText.h"
#include "samplefile/QuotedText.h"
#include "samplefile/SieveTable.h"
#include "tests/fuzz/FuzzHarness.h"
#include "ui/form/LabTable.h"

namespace Kolvaro::Fuzz {

namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

// The lines of the text once blank lines at its end are left off, as a paste counts them.
int LineCount(std::string_view text) {
    int lines = 0;
    int counted = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        ++lines;
        if (line.find_first_not_of(" \t\r") != std::string_view::npos)
            counted = lines;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return counted;
}

bool EntersAsNumber(const std::string& cell) {
    return cell.empty() || ParseWholeDecimal(cell).has_value();
}

// The text holds the cell as it stands, or in double quotes with their escapes (a quoted
// cell keeps its blanks: "\t5" enters a tab and 5).
bool HoldsAsWritten(std::string_view text, const std::string& cell) {
    if (text.find(cell) != std::string_view::npos)
        return true;
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos;
         quote = text.find('"', quote + 1)) {
        std::size_t end = 0;
        if (ReadQuotedText(text.substr(quote), end) == cell)
            return true;
    }
    return false;
}

// A cell as the text holds it: a table read with decimal commas enters "10,5" as "10.5".
bool TextHolds(std::string_view text, std::string cell) {
    if (HoldsAsWritten(text, cell))
        return true;
    for (char& c : cell)
        if (c == '.')
            c = ',';
    return HoldsAsWritten(text, cell);
}

} // namespace

void FuzzLabTable(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<LabTable> table = ParseLabTable(text);
    const int lines = LineCount(text);
    if (!table) {
        if (lines > 1)
            Broken("a table of several lines taken for a single line");
        return;
    }
    if (lines < 2)
        Broken("a single line taken for a table");
    if (!table->Error.empty()) {
        // A table of masses is refused whole when its masses cannot be turned into % finer
        // (no pan, a total of 0, a mass that is no number: its row named in the reason).
        if (table->Error.rfind("The pasted masses cannot be entered: ", 0) == 0)
            return;
        const std::string prefix = "Line ";
        if (table->Error.rfind(prefix, 0) != 0)
            Broken("a paste error that names no line");
        const int line = std::atoi(table->Error.c_str() + prefix.size());
        if (line < 1 || line > lines)
            Broken("a paste error names a line the text does not have");
        return;
    }
    if (static_cast<int>(table->Rows.size()) > lines)
        Broken("more rows than lines");
    // A table of masses enters % finer worked out from its masses, the 0 % row at the pan's
    // line with a diameter of its own; every other cell entered is on the row's own line.
    const bool masses = table->Masses.has_value();
    const std::vector<SieveTableLine> textLines = LinesOf(text);
    for (const SieveTableRow& row : table->Rows) {
        if (row.Line < 1 || row.Line > lines)
            Broken("a row from a line the text does not have");
        if (!EntersAsNumber(row.Percent) || (!EntersAsNumber(row.Dia)))
            Broken("a cell that is not a number is entered");
        const std::string_view line = textLines[static_cast<std::size_t>(row.Line - 1)].Text;
        if (masses) {
            const double percent = ParseWholeDecimal(row.Percent).value_or(-1.0);
            if (!(percent >= 0.0 && percent <= 100.0))
                Broken("a % finer of masses outside 0 to 100");
            if (row.Percent != "0" && !TextHolds(line, row.Dia))
                Broken("a sieve that its line does not hold");
        } else if (!TextHolds(line, row.Percent) || !TextHolds(line, row.Dia)) {
            Broken("a cell that its line does not hold");
        }
    }
}

} // namespace Kolvaro::Fuzz
