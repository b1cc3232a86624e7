#include "samplefile/SieveTableCells.h"

#include <optional>

#include "calc/Blanks.h"
#include "samplefile/QuotedText.h"

namespace Kolvaro {
namespace {

constexpr char NoDelimiter = '\0';

// A blank that is not the delimiter: it pads a cell, it does not end one.
bool IsPad(char c, char delimiter) {
    return IsBlank(c) && c != delimiter;
}

// The line without its trailing blanks and without the blanks before its first tab or text
// that are not tabs.
std::string_view WithoutEndPads(std::string_view line) {
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    while (!line.empty() && IsPad(line.front(), '\t'))
        line.remove_prefix(1);
    return line;
}

bool MayOpenQuote(std::string_view line, std::size_t i) {
    if (line[i] != '"')
        return false;
    if (i == 0)
        return true;
    const char before = line[i - 1];
    return IsBlank(before) || before == ',' || before == ';';
}

// everyDelimiter: each delimiter separates two cells and the blanks around a cell are
// trimmed; otherwise a run of blanks with at most one delimiter in it separates them.
std::optional<std::vector<std::string>> Split(std::string_view line, char delimiter,
                                              bool everyDelimiter, bool quotes) {
    const auto endsCell = [&](char c) {
        return IsBlank(c) || (delimiter != NoDelimiter && c == delimiter);
    };
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (true) {
        while (everyDelimiter && i < line.size() && IsPad(line[i], delimiter))
            ++i;
        std::size_t end = i;
        if (quotes && i < line.size() && line[i] == '"') {
            std::optional<std::string> text = ReadQuotedText(line.substr(i), end);
            if (!text)
                return std::nullopt;
            end += i;
            if (end < line.size() && !endsCell(line[end]))
                return std::nullopt;
            cells.push_back(std::move(*text));
        } else if (everyDelimiter) {
            end = std::min(line.find(delimiter, i), line.size());
            cells.emplace_back(TrimBlanks(line.substr(i, end - i)));
        } else {
            while (end < line.size() && !endsCell(line[end]))
                ++end;
            cells.emplace_back(line.substr(i, end - i));
        }
        while (end < line.size() && IsPad(line[end], delimiter))
            ++end;
        if (end == line.size())
            break;
        if (line[end] == delimiter) {
            ++end;
            while (!everyDelimiter && end < line.size() && IsPad(line[end], delimiter))
                ++end;
        } else if (everyDelimiter) {
            return std::nullopt; // text after a quoted cell
        }
        i = end;
        if (i == line.size()) {
            cells.emplace_back();
            break;
        }
    }
    return cells;
}

std::vector<std::string> SplitCells(std::string_view line, char delimiter, bool everyDelimiter) {
    std::optional<std::vector<std::string>> cells = Split(line, delimiter, everyDelimiter, true);
    if (!cells)
        cells = Split(line, delimiter, everyDelimiter, false);
    while (cells->size() > 1 && cells->back().empty())
        cells->pop_back();
    return std::move(*cells);
}

char DelimiterOf(CellSeparator separator) {
    switch (separator) {
    case CellSeparator::Tab:
        return '\t';
    case CellSeparator::Semicolon:
        return ';';
    case CellSeparator::Comma:
        return ',';
    default:
        return NoDelimiter;
    }
}

} // namespace

CellSeparator SeparatorOf(std::string_view line) {
    line = WithoutEndPads(line);
    bool leadingTab = false;
    std::size_t i = 0;
    for (; i < line.size() && IsBlank(line[i]); ++i)
        leadingTab = leadingTab || line[i] == '\t';
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
    // A comma or semicolon beside a blank or at an end of the line separates, even with tabs
    // in the line ("0,\t0.04" pads a comma-separated row); one between two characters of a
    // tab line is a cell's own ("0\t0,04").
    bool semicolonSeparates = false;
    bool commaSeparates = false;
    for (; i < line.size(); ++i) {
        std::size_t end = 0;
        if (MayOpenQuote(line, i) && ReadQuotedText(line.substr(i), end)) {
            i += end - 1;
            continue;
        }
        const char c = line[i];
        const bool besideBlank =
            i == 0 || i + 1 == line.size() || IsBlank(line[i - 1]) || IsBlank(line[i + 1]);
        tab = tab || c == '\t';
        semicolon = semicolon || c == ';';
        comma = comma || c == ',';
        semicolonSeparates = semicolonSeparates || (c == ';' && besideBlank);
        commaSeparates = commaSeparates || (c == ',' && besideBlank);
    }
    if (tab && !semicolonSeparates && !commaSeparates)
        return CellSeparator::Tab;
    if (!tab && leadingTab && !semicolon && !comma)
        return CellSeparator::Tab;
    if (semicolon && (!tab || semicolonSeparates))
        return CellSeparator::Semicolon;
    return comma ? CellSeparator::Comma : CellSeparator::Blanks;
}

std::vector<std::string> SplitRow(std::string_view line, CellSeparator separator, bool everyTab) {
    line = WithoutEndPads(line);
    if (separator == CellSeparator::Tab && everyTab)
        return SplitCells(line, '\t', true);
    const bool leadingTab = separator == CellSeparator::Tab && !line.empty() && line[0] == '\t';
    const char delimiter = separator == CellSeparator::Tab ? NoDelimiter : DelimiterOf(separator);
    std::vector<std::string> cells = SplitCells(TrimBlanks(line), delimiter, false);
    if (leadingTab)
        cells.insert(cells.begin(), std::string());
    return cells;
}

std::vector<std::string> SplitHeader(std::string_view line, CellSeparator separator) {
    line = WithoutEndPads(line);
    if (separator == CellSeparator::Blanks)
        return {std::string(TrimBlanks(line))};
    return SplitCells(line, DelimiterOf(separator), true);
}

} // namespace Kolvaro
