#pragma once
// The cells of one line of a sieve table, as a lab sheet, a spreadsheet or a text editor
// writes them.

#include <string>
#include <string_view>
#include <vector>

namespace Kolvaro {

// What separates the cells of a line: a tab, else a semicolon, else a comma, else blanks.
// A separator inside a quoted cell does not count; a line whose only tabs lead it ("\t0.15",
// an empty first cell) is a tab line unless it holds a semicolon or a comma.
enum class CellSeparator { Blanks, Comma, Semicolon, Tab };

CellSeparator SeparatorOf(std::string_view line);

// The cells of a row. On a comma (semicolon) line a run of blanks with at most one comma
// (semicolon) in it separates two cells, and the other of the two is a cell's own character;
// on a blank line a run of blanks separates. On a tab line every tab separates when
// everyTab is set (spreadsheet cells, where an empty cell counts); otherwise a run of blanks
// does and a leading tab marks an empty first cell. A cell in double quotes is read with the
// escapes of QuotedText and may hold separators; a line whose quoted cell does not read or
// runs on after its closing quote is split as plain text. Empty cells at the end of the line
// (a trailing separator) are dropped; one cell always remains.
std::vector<std::string> SplitRow(std::string_view line, CellSeparator separator, bool everyTab);

// The cells of a header: split at every tab, semicolon or comma as its separator is; a
// header of blanks only is one cell, whose captions ColumnsNamedInWords finds.
std::vector<std::string> SplitHeader(std::string_view line, CellSeparator separator);

} // namespace Kolvaro
