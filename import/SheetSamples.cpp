#include "import/SheetSamples.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "calc/NumberText.h"
#include "samplefile/MassesRetained.h"
#include "samplefile/SampleMasses.h"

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
            return FormatPlain(cell->ShownAsPercent ? *value * 100.0 : *value);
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
    std::set<int> DataRows; // rows at or below the data's start with a cell in the pair
    int NameRowLimit = -1;  // the lowest header row that may name the pair
    int NameRow = -1;       // the row of Name
};

// Where the data starts, which rows above it are headers, and the column pairs: read from the
// cells held, never by walking the empty rows and columns of a sheet.
struct Layout {
    int DataStart = 0;
    std::vector<int> HeaderRows; // in sheet order
    std::vector<Pair> Pairs;
    std::map<int, std::size_t> PairOfColumn;
};

bool IsBlank(const SheetCell& cell) {
    return cell.Type == SheetCell::Kind::Text &&
           cell.Text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<Layout> LayoutOf(const SheetCells& cells) {
    std::optional<int> dataStart;
    std::set<int> usedColumns;
    for (const auto& [position, cell] : cells.Cells) {
        if (IsBlank(cell)) {
            continue;
        }
        usedColumns.insert(position.Column);
        if (cell.Type != SheetCell::Kind::Text || ParseWholeDecimal(cell.Text)) {
            dataStart = std::min(dataStart.value_or(position.Row), position.Row);
        }
    }
    if (!dataStart) {
        return std::nullopt;
    }
    Layout layout;
    layout.DataStart = *dataStart;
    std::map<int, std::size_t>& pairOfColumn = layout.PairOfColumn;
    for (auto column = usedColumns.begin(); column != usedColumns.end();) {
        pairOfColumn[*column] = layout.Pairs.size();
        pairOfColumn[*column + 1] = layout.Pairs.size();
        layout.Pairs.push_back(
            {*column, {ColumnRole::Percent, ColumnRole::Diameter}, {}, {}, -1, -1});
        column = usedColumns.upper_bound(*column + 1);
    }
    std::set<int> headerRows;
    for (const auto& [position, cell] : cells.Cells) {
        if (IsBlank(cell)) {
            continue;
        }
        if (position.Row < layout.DataStart) {
            if (cell.Type == SheetCell::Kind::Text) {
                headerRows.insert(position.Row);
            }
        } else {
            layout.Pairs[pairOfColumn.at(position.Column)].DataRows.insert(position.Row);
        }
    }
    layout.HeaderRows.assign(headerRows.begin(), headerRows.end());
    return layout;
}

// The pair's captions (in the last header row, a text in each column) set its roles; the
// header rows above them, or the last one without captions, may name it (NamesOf).
std::string ReadHeader(const Sheet& sheet, const std::vector<int>& headerRows, Pair& pair) {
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
                return sheet.Ref(*captionRow, pair.First + i) + ": \"" + caption->Text +
                       "\" names no column that is read (% Finer, a diameter in mm or a mass "
                       "retained in g)";
            }
        }
        const auto is = [&](ColumnRole a, ColumnRole b) {
            return (pair.Roles[0] == a && pair.Roles[1] == b) ||
                   (pair.Roles[0] == b && pair.Roles[1] == a);
        };
        if (!is(ColumnRole::Percent, ColumnRole::Diameter) &&
            !is(ColumnRole::Mass, ColumnRole::Diameter)) {
            return sheet.Ref(*captionRow, pair.First) + ": the captions \"" +
                   sheet.At(*captionRow, pair.First)->Text + "\" and \"" +
                   sheet.At(*captionRow, second)->Text +
                   "\" are not a diameter with % Finer or with a mass retained";
        }
    }
    pair.NameRowLimit = captionRow ? *captionRow - 1 : headerRows.empty() ? -1 : headerRows.back();
    return {};
}

// Each pair's name: the text nearest above its captions in its first column or a merged cell
// over it, else in its second column. One walk over the header cells and the merged ranges,
// so a sheet of many pairs and header rows costs no more than its cells.
void NamesOf(const SheetCells& cells, Layout& layout) {
    const auto offer = [](Pair& pair, int row, bool firstColumn, const std::string& text) {
        const bool better = row > pair.NameRow || (row == pair.NameRow && firstColumn);
        if (row <= pair.NameRowLimit && better) {
            pair.NameRow = row;
            pair.Name = text;
        }
    };
    for (const auto& [position, cell] : cells.Cells) {
        if (position.Row >= layout.DataStart) {
            break; // the map runs row by row
        }
        const auto pair = layout.PairOfColumn.find(position.Column);
        if (pair != layout.PairOfColumn.end() && HoldsText(&cell)) {
            Pair& named = layout.Pairs[pair->second];
            offer(named, position.Row, position.Column == named.First, cell.Text);
        }
    }
    for (const CellRange& range : cells.Merged) {
        const auto cell = cells.Cells.find(range.First);
        if (range.First.Row >= layout.DataStart || cell == cells.Cells.end() ||
            !HoldsText(&cell->second)) {
            continue;
        }
        for (auto pair = layout.PairOfColumn.lower_bound(range.First.Column);
             pair != layout.PairOfColumn.end() && pair->first <= range.Last.Column; ++pair) {
            Pair& named = layout.Pairs[pair->second];
            if (named.First == pair->first) {
                const int row = std::min(range.Last.Row, named.NameRowLimit);
                if (row >= range.First.Row) {
                    offer(named, row, true, cell->second.Text);
                }
            }
        }
    }
}

// The pair's rows as the form's texts, masses turned into % Finer. Error set on a refusal.
ImportedSample ReadRows(const Sheet& sheet, const Pair& pair, std::optional<double> panDiameter,
                        std::string& error) {
    const bool diameterFirst = pair.Roles[0] == ColumnRole::Diameter;
    const int diameterColumn = pair.First + (diameterFirst ? 0 : 1);
    const int valueColumn = pair.First + (diameterFirst ? 1 : 0);
    const bool masses = pair.Roles[0] == ColumnRole::Mass || pair.Roles[1] == ColumnRole::Mass;
    ImportedSample sample;
    std::vector<MassRetainedRow> massRows;
    for (int row : pair.DataRows) {
        std::optional<std::string> value = NumberTextOf(sheet, row, valueColumn, error);
        const SheetCell* diameterCell = sheet.At(row, diameterColumn);
        std::optional<std::string> diameter;
        if (value && masses && diameterCell != nullptr && IsPan(diameterCell->Text)) {
            diameter = "Pan";
        } else if (value) {
            diameter = NumberTextOf(sheet, row, diameterColumn, error);
        }
        if (!value || !diameter) {
            return {};
        }
        if (value->empty() && diameter->empty()) {
            continue;
        }
        if (masses) {
            massRows.push_back(
                {*diameter, *value,
                 sheet.Ref(row, pair.First) + ":" + CellReference({row, pair.First + 1})});
        } else {
            sample.Rows.push_back({*value, *diameter});
        }
    }
    if (masses && !massRows.empty()) {
        PercentFinerFromMasses finer = PercentFinerOfMasses(massRows, panDiameter);
        if (!finer.Error.empty()) {
            error = finer.Error;
            return {};
        }
        sample.Rows = std::move(finer.Rows);
        sample.Note = DescribeMasses(finer);
        sample.MassesNote = MassesSummaryNote(finer);
        sample.Masses =
            SampleMasses{std::move(massRows), panDiameter ? FormatPlain(*panDiameter) : ""};
    } else {
        PutFinestFirst(sample.Rows);
    }
    return sample;
}

} // namespace

ImportedSamples SamplesOfSheet(const SheetCells& cells, std::optional<double> panDiameter) {
    if (!cells.Error.empty()) {
        return Refused(cells.Error);
    }
    const Sheet sheet(cells);
    std::optional<Layout> layout = LayoutOf(cells);
    if (!layout) {
        return Refused(cells.Name + ": the sheet holds no numbers");
    }
    for (Pair& pair : layout->Pairs) {
        const std::string error = ReadHeader(sheet, layout->HeaderRows, pair);
        if (!error.empty()) {
            return Refused(error);
        }
    }
    NamesOf(cells, *layout);
    ImportedSamples result;
    for (const Pair& pair : layout->Pairs) {
        std::string error;
        ImportedSample sample = ReadRows(sheet, pair, panDiameter, error);
        if (!error.empty()) {
            return Refused(error);
        }
        if (sample.Rows.empty()) {
            continue; // a pair of header texts alone (a note beside the table) is no sample
        }
        sample.Name = !pair.Name.empty()          ? pair.Name
                      : layout->Pairs.size() == 1 ? cells.Name
                                                  : cells.Name + " " + ColumnLetters(pair.First) +
                                                        ":" + ColumnLetters(pair.First + 1);
        sample.Texts.SampleID = sample.Name;
        const int top = layout->HeaderRows.empty() ? layout->DataStart : layout->HeaderRows.front();
        sample.Source = cells.Name + "!" + CellReference({top, pair.First}) + ":" +
                        CellReference({*pair.DataRows.rbegin(), pair.First + 1});
        if (!AddImportedSample(result, std::move(sample))) {
            break;
        }
    }
    return result;
}

} // namespace Kolvaro
