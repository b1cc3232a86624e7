#include "ui/form/LabTable.h"

#include <algorithm>

#include "calc/NumberText.h"

namespace Kolvaro {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Spreadsheet cells are tab-separated and may be empty; other text is split at commas or
// semicolons when it has them, else at runs of blanks.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    const bool tabs = line.find('\t') != std::string_view::npos;
    const bool delimited = !tabs && line.find_first_of(",;") != std::string_view::npos;
    if (tabs || delimited) {
        const char* separators = tabs ? "\t" : ",;";
        std::size_t start = 0;
        while (true) {
            const std::size_t end = line.find_first_of(separators, start);
            cells.push_back(Trim(line.substr(start, end - start)));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    } else {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsBlank(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]))
                ++i;
            if (i > start)
                cells.emplace_back(line.substr(start, i - start));
        }
    }
    while (cells.size() > 1 && cells.back().empty())
        cells.pop_back();
    return cells;
}

bool IsNumber(const std::string& cell) {
    return cell.empty() || ParseWholeDecimal(cell).has_value();
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Names(const std::string& cell, std::initializer_list<const char*> words) {
    const std::string lower = Lower(cell);
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return lower.find(word) != std::string::npos; });
}

std::string NotANumber(int line, const std::string& cell) {
    return "Line " + std::to_string(line) + " of the pasted table holds \"" + cell +
           "\", which is not a number.";
}

struct Columns {
    std::size_t Percent = 0;
    std::size_t Dia = 1;
    bool FromHeader = false;
};

// The column whose header cell names it best: a cell with one of strong's words, else one
// with one of weak's; a cell with one of the avoided words ("% Retained") never.
std::optional<std::size_t> NamedColumn(const std::vector<std::string>& cells,
                                       std::initializer_list<const char*> strong,
                                       std::initializer_list<const char*> weak,
                                       std::initializer_list<const char*> avoided) {
    for (const auto& words : {strong, weak})
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (Names(cells[i], words) && !Names(cells[i], avoided))
                return i;
    return std::nullopt;
}

// The columns a header names, or the error for a header that names them not.
std::optional<Columns> HeaderColumns(const std::vector<std::string>& cells, std::string& error) {
    std::optional<std::size_t> percent =
        NamedColumn(cells, {"finer", "passing", "pass"}, {"%", "percent"}, {"retain"});
    std::optional<std::size_t> dia =
        NamedColumn(cells, {"mm", "dia", "size", "grain", "opening", "aperture"}, {"sieve"},
                    {"%", "percent", "finer", "passing", "retain"});
    if (cells.size() == 2 && percent && !dia)
        dia = 1 - *percent;
    if (cells.size() == 2 && dia && !percent)
        percent = 1 - *dia;
    if (!percent || !dia) {
        const auto bad = std::find_if(cells.begin(), cells.end(),
                                      [](const std::string& c) { return !IsNumber(c); });
        error = NotANumber(1, *bad);
        return std::nullopt;
    }
    return Columns{*percent, *dia, true};
}

// A header split only by blanks ("% Finer   Grain Dia. (mm)") has more words than the rows
// have cells: the two columns are taken in the order the header names them.
std::optional<Columns> BlankHeaderColumns(std::string_view header, std::string& error) {
    const std::string lower = Lower(std::string(header));
    const auto first = [&](std::initializer_list<const char*> words) {
        std::size_t at = std::string::npos;
        for (const char* word : words)
            at = std::min(at, lower.find(word));
        return at;
    };
    const std::size_t percent = first({"finer", "passing", "pass", "%", "percent"});
    const std::size_t dia = first({"mm", "dia", "size", "grain", "opening", "aperture", "sieve"});
    if (percent == std::string::npos || dia == std::string::npos) {
        error = NotANumber(1, Trim(header));
        return std::nullopt;
    }
    return percent < dia ? Columns{0, 1, true} : Columns{1, 0, true};
}

} // namespace

std::optional<LabTable> ParseLabTable(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    while (!lines.empty() && Trim(lines.back()).empty())
        lines.pop_back();
    if (lines.size() < 2)
        return std::nullopt;

    LabTable table;
    std::vector<std::vector<std::string>> cells;
    for (std::string_view line : lines)
        cells.push_back(SplitCells(line));
    Columns columns;
    std::size_t first = 0;
    if (std::any_of(cells[0].begin(), cells[0].end(),
                    [](const std::string& c) { return !IsNumber(c); })) {
        const bool oneColumn = std::all_of(cells.begin() + 1, cells.end(),
                                           [](const auto& line) { return line.size() <= 1; });
        if (oneColumn && Names(Trim(lines[0]), {"%", "finer", "passing", "percent", "mm", "dia",
                                                "size", "sieve", "grain"})) {
            first = 1; // the heading of a single column, which fills the field's column
        } else {
            std::optional<Columns> named = lines[0].find_first_of("\t,;") == std::string_view::npos
                                               ? BlankHeaderColumns(lines[0], table.Error)
                                               : HeaderColumns(cells[0], table.Error);
            if (!named)
                return table;
            columns = *named;
            first = 1;
        }
    }
    table.SingleColumn = !columns.FromHeader;
    for (std::size_t i = first; i < cells.size(); ++i)
        table.SingleColumn = table.SingleColumn && cells[i].size() <= 1;

    for (std::size_t i = first; i < cells.size(); ++i) {
        const std::vector<std::string>& row = cells[i];
        const int line = static_cast<int>(i) + 1;
        if (!columns.FromHeader && row.size() > 2) {
            table.Error = "Line " + std::to_string(line) + " of the pasted table has more " +
                          "than two cells and no header line names its columns.";
            return table;
        }
        const auto cell = [&](std::size_t column) {
            return column < row.size() ? row[column] : std::string();
        };
        LabTableRow entry{cell(columns.Percent), cell(columns.Dia), line};
        for (const std::string* value : {&entry.Percent, &entry.Dia}) {
            if (!IsNumber(*value)) {
                table.Error = NotANumber(line, *value);
                return table;
            }
        }
        table.Rows.push_back(std::move(entry));
    }

    // Laboratory sheets list the largest sieve first (100 % at the top).
    std::vector<double> values;
    for (const LabTableRow& row : table.Rows)
        if (!row.Percent.empty())
            values.push_back(*ParseWholeDecimal(row.Percent));
    if (values.size() < 2) {
        values.clear();
        for (const LabTableRow& row : table.Rows)
            if (!row.Dia.empty())
                values.push_back(*ParseWholeDecimal(row.Dia));
    }
    if (values.size() >= 2 && values.front() > values.back())
        std::reverse(table.Rows.begin(), table.Rows.end());
    return table;
}

} // namespace Kolvaro
