#include "import/SheetSamples.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "calc/NumberText.h"
#include "samplefile/MassesRetained.h"

namespace Kolvaro {
namespace {

enum class ColumnRole { Percent, Diameter, Mass, Unknown };

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return lower;
}

ColumnRole RoleOf(std::string_view caption) {
    const std::string text = Lower(caption);
    const auto has = [&](std::string_view word) { return text.find(word) != std::string::npos; };
    if (has("retained") || has("mass") || has("(g)") || has("weight")) {
        return has("%") ? ColumnRole::Unknown : ColumnRole::Mass;
    }
    if (has("%") || has("finer") || has("passing") || has("percent")) {
        return ColumnRole::Percent;
    }
    if (has("mm") || has("dia") || has("size") || has("sieve") || has("opening")) {
        return ColumnRole::Diameter;
    }
    return ColumnRole::Unknown;
}

class Sheet {
public:
    explicit Sheet(const SheetCells& cells) : Cells(cells) {}

    const SheetCell* At(int row, int column) const {
        const auto found = Cells.Cells.find({row, column});
        return found == Cells.Cells.end() ? nullptr : &found->second;
    }
    std::string Ref(int row, int column) const {
        return Cells.Name + "!" + CellReference({row, column});
    }
    // The text at (row, column), or of the merged cell that covers it.
    const SheetCell* Covering(int row, int column) const {
        if (const SheetCell* cell = At(row, column)) {
            return cell;
        }
        for (const CellRange& range : Cells.Merged) {
            if (range.First.Row <= row && row <= range.Last.Row && range.First.Column <= column &&
                column <= range.Last.Column) {
                return At(range.First.Row, range.First.Column);
            }
        }
        return nullptr;
    }
    bool OneMergedCell(int row, int first, int second) const {
        for (const CellRange& range : Cells.Merged) {
            if (range.First.Row <= row && row <= range.Last.Row && range.First.Column <= first &&
                second <= range.Last.Column) {
                return true;
            }
        }
        return false;
    }
    const SheetCells& Cells;
};

bool HoldsText(const SheetCell* cell) {
    return cell != nullptr && cell->Type == SheetCell::Kind::Text &&
           cell->Text.find_first_not_of(" \t\r\n") != std::string::npos;
}

ImportedSamples Refused(std::string message) {
    ImportedSamples samples;
    samples.Error = std::move(message);
    return samples;
}

// The text of a data cell: a stored number as its plain text, a text that reads as a number
// as it stands; nothing (and message set) otherwise.
std::optional<std::string> NumberTextOf(const Sheet& sheet, int row, int column,
                                        std::string& message) {
    const SheetCell* cell = sheet.At(row, column);
    if (cell == nullptr) {
        return std::string();
    }
    if (cell->Type == SheetCell::Kind::FormulaWithoutValue) {
        message = sheet.Ref(row, column) +
                  ": a formula without a stored result (open the file in its spreadsheet "
                  "program and save it)";
        return std::nullopt;
    }
    if (const std::optional<double> value = ParseWholeDecimal(cell->Text)) {
        if (cell->Type == SheetCell::Kind::Number) {
            return FormatPlain(*value);
        }
        std::string_view text = cell->Text;
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
        text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
        return std::string(text);
    }
    if (cell->Text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return std::string();
    }
    message = sheet.Ref(row, column) + ": \"" + cell->Text + "\" is not a number";
    return std::nullopt;
}

bool IsPan(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    return Lower(text) == "pan";
}

// A table listed from the largest sieve down runs the other way on the form.
void PutFinestFirst(std::vector<SieveRowText>& rows) {
    std::optional<double> first;
    std::optional<double> last;
    for (const SieveRowText& row : rows) {
        if (const std::optional<double> dia = ParseWholeDecimal(row.Dia)) {
            last = *dia;
            first = first.value_or(*dia);
        }
    }
    if (first && last && *first > *last) {
        std::reverse(rows.begin(), rows.end());
    }
}

struct Pair {
    int First = 0; // column of the pair's first cell
    ColumnRole Roles[2] = {ColumnRole::Percent, ColumnRole::Diameter};
    std::string Name;
};

} // namespace

ImportedSamples SamplesOfSheet(const SheetCells& cells) {
    if (!cells.Error.empty()) {
        return Refused(cells.Error);
    }
    const Sheet sheet(cells);
    std::optional<int> dataStart;
    int lastRow = 0;
    std::set<int> usedColumns;
    for (const auto& [position, cell] : cells.Cells) {
        if (cell.Type == SheetCell::Kind::Text &&
            cell.Text.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        usedColumns.insert(position.Column);
        lastRow = std::max(lastRow, position.Row);
        if (cell.Type != SheetCell::Kind::Text || ParseWholeDecimal(cell.Text)) {
            dataStart = std::min(dataStart.value_or(position.Row), position.Row);
        }
    }
    if (!dataStart) {
        return Refused(cells.Name + ": the sheet holds no numbers");
    }
    std::vector<int> headerRows;
    for (int row = 0; row < *dataStart; ++row) {
        for (int column : usedColumns) {
            if (HoldsText(sheet.At(row, column))) {
                headerRows.push_back(row);
                break;
            }
        }
    }

    std::vector<Pair> pairs;
    for (auto column = usedColumns.begin(); column != usedColumns.end();) {
        Pair pair;
        pair.First = *column;
        pairs.push_back(pair);
        column = usedColumns.upper_bound(pair.First + 1);
    }
    for (Pair& pair : pairs) {
        const int second = pair.First + 1;
        std::optional<int> captionRow;
        if (!headerRows.empty()) {
            const int last = headerRows.back();
            if (HoldsText(sheet.At(last, pair.First)) && HoldsText(sheet.At(last, second)) &&
                !sheet.OneMergedCell(last, pair.First, second)) {
                captionRow = last;
            }
        }
        if (captionRow) {
            for (int i = 0; i < 2; ++i) {
                const SheetCell* caption = sheet.At(*captionRow, pair.First + i);
                pair.Roles[i] = RoleOf(caption->Text);
                if (pair.Roles[i] == ColumnRole::Unknown) {
                    return Refused(sheet.Ref(*captionRow, pair.First + i) + ": \"" + caption->Text +
                                   "\" names no column that is read (% Finer, a diameter in "
                                   "mm or a mass retained in g)");
                }
            }
            const bool percentAndDiameter =
                (pair.Roles[0] == ColumnRole::Percent && pair.Roles[1] == ColumnRole::Diameter) ||
                (pair.Roles[0] == ColumnRole::Diameter && pair.Roles[1] == ColumnRole::Percent);
            const bool masses =
                (pair.Roles[0] == ColumnRole::Diameter && pair.Roles[1] == ColumnRole::Mass) ||
                (pair.Roles[0] == ColumnRole::Mass && pair.Roles[1] == ColumnRole::Diameter);
            if (!percentAndDiameter && !masses) {
                return Refused(sheet.Ref(*captionRow, pair.First) + ": the captions \"" +
                               sheet.At(*captionRow, pair.First)->Text + "\" and \"" +
                               sheet.At(*captionRow, second)->Text +
                               "\" are not a diameter with % Finer or with a mass retained");
            }
        }
        for (auto row = headerRows.rbegin(); row != headerRows.rend(); ++row) {
            if (captionRow && *row >= *captionRow) {
                continue;
            }
            const SheetCell* name = sheet.Covering(*row, pair.First);
            if (!HoldsText(name)) {
                name = sheet.At(*row, second);
            }
            if (HoldsText(name)) {
                pair.Name = name->Text;
                break;
            }
        }
        if (pair.Name.empty()) {
            pair.Name = pairs.size() == 1 ? cells.Name
                                          : cells.Name + " " + ColumnLetters(pair.First) + ":" +
                                                ColumnLetters(second);
        }
    }

    ImportedSamples result;
    for (const Pair& pair : pairs) {
        const int diameterColumn = pair.First + (pair.Roles[0] == ColumnRole::Diameter ? 0 : 1);
        const int valueColumn = pair.First + (pair.Roles[0] == ColumnRole::Diameter ? 1 : 0);
        const bool masses = pair.Roles[0] == ColumnRole::Mass || pair.Roles[1] == ColumnRole::Mass;
        ImportedSample sample;
        sample.Name = pair.Name;
        sample.Texts.SampleID = pair.Name;
        const int top = headerRows.empty() ? *dataStart : headerRows.front();
        sample.Source = cells.Name + "!" + CellReference({top, pair.First}) + ":" +
                        CellReference({lastRow, pair.First + 1});
        std::vector<MassRetainedRow> massRows;
        for (int row = *dataStart; row <= lastRow; ++row) {
            std::string message;
            std::optional<std::string> value = NumberTextOf(sheet, row, valueColumn, message);
            if (!value) {
                return Refused(message);
            }
            const SheetCell* diameterCell = sheet.At(row, diameterColumn);
            std::optional<std::string> diameter;
            if (masses && diameterCell != nullptr && IsPan(diameterCell->Text)) {
                diameter = "Pan";
            } else {
                diameter = NumberTextOf(sheet, row, diameterColumn, message);
            }
            if (!diameter) {
                return Refused(message);
            }
            if (value->empty() && diameter->empty()) {
                continue;
            }
            if (masses) {
                massRows.push_back({*diameter, *value,
                                    cells.Name + "!" + CellReference({row, pair.First}) + ":" +
                                        CellReference({row, pair.First + 1})});
            } else {
                sample.Rows.push_back({*value, *diameter});
            }
        }
        if (massRows.empty() && sample.Rows.empty()) {
            continue; // a pair of header texts alone (a note beside the table) is no sample
        }
        if (masses) {
            PercentFinerFromMasses finer = PercentFinerOfMasses(massRows);
            if (!finer.Error.empty()) {
                return Refused(finer.Error);
            }
            sample.Rows = std::move(finer.Rows);
            sample.Note = DescribeMasses(finer);
        } else {
            PutFinestFirst(sample.Rows);
        }
        if (!AddImportedSample(result, std::move(sample))) {
            break;
        }
    }
    return result;
}

} // namespace Kolvaro
