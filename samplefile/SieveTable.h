#pragma once
// A sieve table as lab sheets, spreadsheets and sample files write it: one sieve row per line,
// its "% Finer" and grain diameter among the cells. The one reader of such tables, for the
// sample file and for a table pasted into the form; each words its refusals its own way.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "samplefile/MassesRetained.h"

namespace Kolvaro {

// One line of the text that holds the table, with its 1-based number in that text.
struct SieveTableLine {
    std::string_view Text;
    int Number = 0;
};

struct SieveTableRow {
    std::string Percent; // "% Finer" text
    std::string Dia;     // grain diameter text, mm
    int Line = 0;        // the line it was read from
};

// Which of the form's columns the table fills.
enum class SieveTableColumns {
    Both,        // "% Finer" and diameter (a row may leave either empty)
    PercentOnly, // one column, headed "% Finer" or the like
    DiaOnly,     // one column, headed "Grain Dia. (mm)" or the like
    Unnamed,     // one column and no header that names it: held in Percent
};

enum class SieveTableFault {
    NotANumber,          // a cell the table fills in is not a number (Cell); only paste refuses it
    DecimalComma,        // a number with a decimal comma (Cell) in a table that is not read so
    TooManyCells,        // more than two cells and no header that names the columns
    MoreCellsThanHeader, // more cells than the header names (HeaderCells of them)
    NoPercentColumn,     // the header names a diameter but no "% Finer" column
    NoDiaColumn,         // the header names a "% Finer" but no diameter column
    Masses,              // a table of masses that cannot be turned into % finer (Cell: why)
};

struct SieveTableProblem {
    SieveTableFault Fault = SieveTableFault::NotANumber;
    int Line = 0;
    std::string Cell;    // the cell at fault, or the header's first cell for a header fault
    int Column = -1;     // 0 for the "% Finer" cell, 1 for the diameter, -1 for the whole line
    int HeaderCells = 0; // the header's cells, for MoreCellsThanHeader
};

struct SieveTable {
    // In form order: a table listed from the largest sieve down is turned round, so that the
    // 0 % row comes first; under the form's own header ("% Finer", "Grain Dia. (mm)", as the
    // window writes it) the rows stay as they stand.
    std::vector<SieveTableRow> Rows;
    SieveTableColumns Columns = SieveTableColumns::Both;
    // Why the table cannot be entered; Rows then holds the rows before that line only.
    std::optional<SieveTableProblem> Refused;
    // The first cell that the table fills in and that is not a number. Paste refuses it; a
    // sample file keeps it, so that Calculate names the field.
    std::optional<SieveTableProblem> FirstNonNumber;
    // Set for a table of masses retained: a header naming a diameter ("Sieve (mm)") and a
    // mass ("Retained (g)", "Mass retained", "Weight (g)"), no "% Finer" and no column but
    // "Sieve No."; separated by commas, semicolons or tabs, not blanks. Its rows, the
    // pan as "Pan" or size 0, are turned into Rows of % finer by PercentFinerOfMasses, which
    // states the total mass; a refusal of it is Refused with the fault Masses.
    std::optional<PercentFinerFromMasses> Masses;
    // The masses as the table gives them, each row's Where its line ("line 7"), for a table
    // of masses (set also when PercentFinerOfMasses refuses them).
    std::vector<MassRetainedRow> MassRows;
};

// Reads the lines of a table (blank lines are skipped). The first line is a header when its
// first non-empty cell does not start like a number (a digit, a sign or a point); its
// captions pick the "% Finer" and diameter columns, and "% Retained" or "Sieve No." columns
// are left out. A header that names neither column, or none, leaves the form's order:
// "% Finer", then the diameter, at most two cells a row.
//
// Decimal commas: a table whose lines are all separated by semicolons, or all by tabs, whose
// numbers have no decimal point and whose every comma is a number's decimal comma is read
// with decimal commas ("10,5" is 10.5). In any other table a number written with a decimal
// comma is refused, quoted or not.
//
// panDiameter (mm) places the 0 % row of a table of masses whose pan holds soil; without it,
// half the finest sieve.
SieveTable ReadSieveTable(std::span<const SieveTableLine> lines,
                          std::optional<double> panDiameter = std::nullopt);

// The lines of a text, numbered from 1, split at line feeds.
std::vector<SieveTableLine> LinesOf(std::string_view text);

} // namespace Kolvaro
