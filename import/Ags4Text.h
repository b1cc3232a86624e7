#pragma once
// The rows of an AGS4 file (the ground-investigation data transfer format), group by group.
//
// Each line is a row of comma-separated fields in double quotes ("" stands for a quote inside
// a field). The first field names the row: "GROUP" opens a group and names it, "HEADING"
// names its columns, "UNIT" and "TYPE" give each column's unit and data type, "DATA" holds
// one record. A row whose first field is "<CONT>" continues the row above it: each of its
// fields is appended to the same field of that row. Blank lines separate groups.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kolvaro {

struct Ags4Record {
    std::vector<std::string> Fields; // one per heading, the "DATA" field left out
    int Line = 0;                    // 1-based line of its "DATA" row
};

struct Ags4Group {
    std::string Name;
    int Line = 0; // of the "GROUP" row
    std::vector<std::string> Headings;
    std::vector<std::string> Units; // empty when the group has no "UNIT" row
    std::vector<std::string> Types; // empty when the group has no "TYPE" row
    int HeadingLine = 0;
    int UnitLine = 0;
    std::vector<Ags4Record> Records;

    // The column of heading, if the group has it.
    std::optional<std::size_t> Column(std::string_view heading) const;
    // The text of heading in record, empty when the group has no such heading.
    std::string_view Field(const Ags4Record& record, std::string_view heading) const;
};

struct Ags4File {
    std::vector<Ags4Group> Groups; // in the file's order
    std::string Error;             // empty on success, else the first problem, naming its line

    const Ags4Group* Group(std::string_view name) const;
};

// Reads the rows of an AGS4 text. Refuses a NUL byte or invalid UTF-8, a quote that does not
// close, text after a closing quote, an unknown row type, a row outside a group, a group named
// twice, and a row whose field count differs from its group's headings. Never throws.
Ags4File ParseAgs4(std::string_view text);

} // namespace Kolvaro
