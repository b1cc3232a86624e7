#include "samplefile/SieveTable.h"

#include <algorithm>

#include "calc/Blanks.h"
#include "calc/NumberText.h"
#include "samplefile/SieveColumnNames.h"
#include "samplefile/SieveTableCells.h"

namespace Kolvaro {
namespace {

struct CellLine {
    int Number = 0;
    CellSeparator Separator = CellSeparator::Blanks;
    std::vector<std::string> Cells;
};

bool StartsLikeNumber(std::string_view cell) {
    const char first = cell.front();
    return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.';
}

std::string WithDecimalPoint(std::string_view cell) {
    std::string text(cell);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// "10,5", "-0,075", "2,5e-3": one comma, no point, and a number once the comma is a point.
bool IsDecimalCommaNumber(std::string_view cell) {
    return std::count(cell.begin(), cell.end(), ',') == 1 &&
           cell.find('.') == std::string_view::npos &&
           ParseWholeDecimal(WithDecimalPoint(cell)).has_value();
}

bool IsDecimalPointNumber(std::string_view cell) {
    return cell.find('.') != std::string_view::npos && ParseWholeDecimal(cell).has_value();
}

// Where the form's two columns are found in a row, and what a row may hold.
struct ColumnPlan {
    int Percent = 0; // cell index, -1 when the table has no such column
    int Dia = 1;
    SieveTableColumns Columns = SieveTableColumns::Both;
    std::size_t MostCells = 2; // a row with more is refused with TooMany
    SieveTableFault TooMany = SieveTableFault::TooManyCells;
    std::optional<SieveTableFault> HeaderFault;
};

int IndexOf(const std::vector<SieveColumn>& columns, SieveColumn wanted) {
    const auto found = std::find(columns.begin(), columns.end(), wanted);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// Without a header, or with one that names no column, the cells are in the form's order.
ColumnPlan FormOrder(std::size_t rowCells) {
    ColumnPlan plan;
    if (rowCells <= 1) {
        plan.Columns = SieveTableColumns::Unnamed;
        plan.Dia = -1;
    }
    return plan;
}

// The plan of a header whose captions are the cells of every row, one for one.
ColumnPlan PlanFromCaptions(const std::vector<SieveColumn>& captions, std::size_t rowCells) {
    const int percent = IndexOf(captions, SieveColumn::PercentFiner);
    const int dia = IndexOf(captions, SieveColumn::Diameter);
    const bool namesAny = std::any_of(captions.begin(), captions.end(),
                                      [](SieveColumn c) { return c != SieveColumn::Other; });
    if (!namesAny)
        return FormOrder(rowCells);
    ColumnPlan plan;
    plan.Percent = percent;
    plan.Dia = dia;
    plan.MostCells = captions.size();
    plan.TooMany = SieveTableFault::MoreCellsThanHeader;
    // Of two captions, the one that names nothing is the other column.
    if (captions.size() == 2 && (percent < 0) != (dia < 0)) {
        const int other = percent < 0 ? 1 - dia : 1 - percent;
        if (captions[static_cast<std::size_t>(other)] == SieveColumn::Other)
            (percent < 0 ? plan.Percent : plan.Dia) = other;
    }
    if (captions.size() == 1 && plan.Percent == 0)
        plan.Columns = SieveTableColumns::PercentOnly;
    else if (captions.size() == 1 && plan.Dia == 0)
        plan.Columns = SieveTableColumns::DiaOnly;
    else if (plan.Percent < 0)
        plan.HeaderFault = SieveTableFault::NoPercentColumn;
    else if (plan.Dia < 0)
        plan.HeaderFault = SieveTableFault::NoDiaColumn;
    return plan;
}

// A header of blanks only whose captions do not match the rows' cells one for one: with at
// most two cells a row, the captions' order tells which is which.
ColumnPlan PlanFromWordOrder(const std::vector<SieveColumn>& captions, std::size_t rowCells) {
    ColumnPlan plan = FormOrder(rowCells);
    if (plan.Columns == SieveTableColumns::Unnamed)
        return plan;
    const int percent = IndexOf(captions, SieveColumn::PercentFiner);
    const int dia = IndexOf(captions, SieveColumn::Diameter);
    if (dia >= 0 && (percent < 0 || dia < percent)) {
        plan.Percent = 1;
        plan.Dia = 0;
    }
    return plan;
}

ColumnPlan PlanColumns(const std::optional<CellLine>& header, std::size_t rowCells) {
    if (!header)
        return FormOrder(rowCells);
    if (header->Separator == CellSeparator::Blanks) {
        const std::vector<SieveColumn> captions = ColumnsNamedInWords(header->Cells.front());
        return captions.size() == rowCells ? PlanFromCaptions(captions, rowCells)
                                           : PlanFromWordOrder(captions, rowCells);
    }
    std::vector<SieveColumn> captions;
    for (const std::string& cell : header->Cells)
        captions.push_back(ColumnNamed(cell));
    return PlanFromCaptions(captions, rowCells);
}

// Decimal commas are read only where nothing else can be meant: every line separated by
// semicolons, or every one by tabs, no number with a decimal point and no comma but a
// number's decimal comma.
bool ReadsDecimalCommas(const std::optional<CellLine>& header, const std::vector<CellLine>& rows) {
    bool semicolons = header && header->Separator == CellSeparator::Semicolon;
    bool tabs = header && header->Separator == CellSeparator::Tab;
    bool commas = header && header->Separator == CellSeparator::Comma;
    for (const CellLine& row : rows) {
        semicolons = semicolons || row.Separator == CellSeparator::Semicolon;
        tabs = tabs || row.Separator == CellSeparator::Tab;
        commas = commas || row.Separator == CellSeparator::Comma;
        for (const std::string& cell : row.Cells) {
            const bool comma = cell.find(',') != std::string::npos;
            if (IsDecimalPointNumber(cell) || (comma && !IsDecimalCommaNumber(cell)))
                return false;
        }
    }
    return !commas && semicolons != tabs;
}

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "Retained (g)", "Mass retained", "Weight (g)": a mass, never a percentage.
bool NamesMass(std::string_view caption) {
    const std::string lower = Lowered(caption);
    if (lower.find('%') != std::string::npos || lower.find("percent") != std::string::npos)
        return false;
    for (const char* word : {"(g)", "mass", "weight", "wt", "gram"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

// The diameter and mass columns of a separated header that names both, no "% Finer" and
// nothing else but sieve numbers.
std::optional<std::pair<int, int>> MassColumns(const std::optional<CellLine>& header) {
    if (!header || header->Separator == CellSeparator::Blanks)
        return std::nullopt;
    int dia = -1;
    int mass = -1;
    for (std::size_t i = 0; i < header->Cells.size(); ++i) {
        const std::string& cell = header->Cells[i];
        const SieveColumn column = ColumnNamed(cell);
        if (column == SieveColumn::PercentFiner)
            return std::nullopt;
        if (column == SieveColumn::Diameter && dia < 0)
            dia = static_cast<int>(i);
        else if (mass < 0 && column != SieveColumn::SieveNumber && NamesMass(cell))
            mass = static_cast<int>(i);
        else if (!cell.empty() && column != SieveColumn::SieveNumber)
            return std::nullopt; // a column of its own ("Note"): not read as masses
    }
    if (dia < 0 || mass < 0)
        return std::nullopt;
    return std::pair{dia, mass};
}

// A table of masses: each row's sieve and mass, decimal commas as in any other table.
void ReadMasses(SieveTable& table, const std::vector<CellLine>& rows, std::pair<int, int> columns,
                bool decimalCommas, std::optional<double> panDiameter) {
    std::vector<MassRetainedRow> masses;
    std::vector<int> massLines;
    int lastLine = 0;
    for (const CellLine& row : rows) {
        MassRetainedRow entry;
        entry.Where = "line " + std::to_string(row.Number);
        for (int column = 0; column < 2; ++column) {
            const int index = column == 0 ? columns.first : columns.second;
            if (static_cast<std::size_t>(index) >= row.Cells.size())
                continue;
            std::string cell = row.Cells[static_cast<std::size_t>(index)];
            if (IsDecimalCommaNumber(cell)) {
                if (!decimalCommas) {
                    table.Refused =
                        SieveTableProblem{SieveTableFault::DecimalComma, row.Number, cell, column};
                    return;
                }
                cell = WithDecimalPoint(cell);
            }
            (column == 0 ? entry.Sieve : entry.Retained) = std::move(cell);
        }
        masses.push_back(std::move(entry));
        massLines.push_back(row.Number);
        lastLine = row.Number;
    }
    table.MassRows = masses;
    PercentFinerFromMasses finer = PercentFinerOfMasses(masses, panDiameter);
    if (!finer.Error.empty()) {
        table.Refused = SieveTableProblem{SieveTableFault::Masses, lastLine, finer.Error};
        return;
    }
    // Each row of % finer is read from the line of its sieve, the 0 % row from the pan's.
    for (std::size_t i = 0; i < finer.Rows.size(); ++i)
        table.Rows.push_back({finer.Rows[i].Percent, finer.Rows[i].Dia, massLines[finer.Given[i]]});
    table.Masses = std::move(finer);
}

// Laboratory sheets list the largest sieve first (100 % at the top).
void PutInFormOrder(std::vector<SieveTableRow>& rows) {
    std::vector<double> values;
    for (const SieveTableRow& row : rows)
        if (const std::optional<double> value = ParseWholeDecimal(row.Percent))
            values.push_back(*value);
    if (values.size() < 2) {
        values.clear();
        for (const SieveTableRow& row : rows)
            if (const std::optional<double> value = ParseWholeDecimal(row.Dia))
                values.push_back(*value);
    }
    if (values.size() >= 2 && values.front() > values.back())
        std::reverse(rows.begin(), rows.end());
}

} // namespace

std::vector<SieveTableLine> LinesOf(std::string_view text) {
    std::vector<SieveTableLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back({text.substr(0, end), ++number});
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

SieveTable ReadSieveTable(std::span<const SieveTableLine> lines,
                          std::optional<double> panDiameter) {
    SieveTable table;
    std::optional<CellLine> header;
    std::vector<CellLine> rows;
    bool everyTab = false;
    for (const SieveTableLine& line : lines) {
        if (TrimBlanks(line.Text).empty())
            continue;
        const CellSeparator separator = SeparatorOf(line.Text);
        if (!header && rows.empty()) {
            const std::vector<std::string> cells = SplitRow(line.Text, separator, false);
            const auto first = std::find_if(cells.begin(), cells.end(),
                                            [](const std::string& c) { return !c.empty(); });
            if (first != cells.end() && !StartsLikeNumber(*first)) {
                header = CellLine{line.Number, separator, SplitHeader(line.Text, separator)};
                everyTab = separator == CellSeparator::Tab;
                continue;
            }
        }
        rows.push_back({line.Number, separator, SplitRow(line.Text, separator, everyTab)});
    }

    if (const auto masses = MassColumns(header)) {
        ReadMasses(table, rows, *masses, ReadsDecimalCommas(header, rows), panDiameter);
        return table;
    }

    std::size_t rowCells = 0;
    for (const CellLine& row : rows)
        rowCells = std::max(rowCells, row.Cells.size());
    const ColumnPlan plan = PlanColumns(header, rowCells);
    table.Columns = plan.Columns;
    if (plan.HeaderFault) {
        const auto first = std::find_if(header->Cells.begin(), header->Cells.end(),
                                        [](const std::string& c) { return !c.empty(); });
        table.Refused = SieveTableProblem{*plan.HeaderFault, header->Number,
                                          first == header->Cells.end() ? "" : *first};
        return table;
    }
    const bool decimalCommas = ReadsDecimalCommas(header, rows);

    for (const CellLine& row : rows) {
        if (row.Cells.size() > plan.MostCells) {
            table.Refused = SieveTableProblem{
                plan.TooMany, row.Number, {}, -1, static_cast<int>(plan.MostCells)};
            return table;
        }
        SieveTableRow entry{{}, {}, row.Number};
        for (int column = 0; column < 2; ++column) {
            const int index = column == 0 ? plan.Percent : plan.Dia;
            if (index < 0 || static_cast<std::size_t>(index) >= row.Cells.size())
                continue;
            std::string cell = row.Cells[static_cast<std::size_t>(index)];
            if (IsDecimalCommaNumber(cell)) {
                if (!decimalCommas) {
                    table.Refused =
                        SieveTableProblem{SieveTableFault::DecimalComma, row.Number, cell, column};
                    return table;
                }
                cell = WithDecimalPoint(cell);
            } else if (!table.FirstNonNumber && !cell.empty() && !ParseWholeDecimal(cell)) {
                table.FirstNonNumber =
                    SieveTableProblem{SieveTableFault::NotANumber, row.Number, cell, column};
            }
            (column == 0 ? entry.Percent : entry.Dia) = std::move(cell);
        }
        table.Rows.push_back(std::move(entry));
    }
    // Under the form's own captions the rows are as the form held them (the window writes
    // them so), in whatever order; other tables are put in the form's order.
    const bool formsOwn = header && header->Cells.size() == 2 && header->Cells[0] == "% Finer" &&
                          header->Cells[1] == "Grain Dia. (mm)";
    if (!formsOwn)
        PutInFormOrder(table.Rows);
    return table;
}

} // namespace Kolvaro
