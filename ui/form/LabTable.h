#pragma once
// A laboratory's sieve table pasted into the form: cells copied from a spreadsheet
// (tab-separated) or text with commas, semicolons or blanks, one sieve row per line. It is
// read by the sample file's table reader (samplefile/SieveTable.h); what is the paste's own
// is here: a single line is no table, every cell it enters must be a number, and its
// refusals name the line of the pasted text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "samplefile/SampleMasses.h"
#include "samplefile/SieveTable.h"

namespace Kolvaro {

struct LabTable {
    std::vector<SieveTableRow> Rows; // in form order, Line the line of the pasted text
    SieveTableColumns Columns = SieveTableColumns::Both;
    std::string Error; // empty when every row can be entered
    // A table of masses retained: the masses as pasted, whose % finer Rows are.
    std::optional<SampleMasses> Masses;
};

// Nothing when text is a single line (trailing line breaks aside): that is a paste into a
// text field. Otherwise the rows of the table, or the message that refuses it.
std::optional<LabTable> ParseLabTable(std::string_view text);

} // namespace Kolvaro
