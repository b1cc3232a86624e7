#include "samplefile/SampleFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/Blanks.h"
#include "calc/NumberText.h"
#include "calc/SampleWater.h"
#include "samplefile/QuotedText.h"
#include "samplefile/SampleFields.h"
#include "samplefile/SampleFileLines.h"
#include "samplefile/SieveTable.h"
#include "samplefile/Utf8.h"

namespace Kolvaro {
namespace {

// The 1-based line of the first byte that makes the text unusable, with the reason.
std::string CheckText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0') {
            return "not a text file (NUL byte on line " + std::to_string(line) + ")";
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            return "not a text file (invalid UTF-8 on line " + std::to_string(line) + ")";
        }
        line += text[i] == '\n' ? 1 : 0;
        i += length;
    }
    return {};
}

bool SameCaption(std::string_view text, std::string_view caption) {
    if (text.size() < caption.size()) {
        return false;
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(caption[i])) {
            return false;
        }
    }
    return true;
}

// The text after a field line's caption, unquoted when it is one quoted text.
std::string FieldLineValue(std::string_view line, std::string_view caption) {
    const std::string_view value = TrimBlanks(line.substr(caption.size()));
    std::size_t end = 0;
    std::optional<std::string> quoted = ReadQuotedText(value, end);
    return quoted && end == value.size() ? std::move(*quoted) : std::string(value);
}

// A refused table, as the file's problem: "line N: ...".
std::string ProblemText(const SieveTableProblem& problem) {
    const std::string line = "line " + std::to_string(problem.Line) + ": ";
    switch (problem.Fault) {
    case SieveTableFault::MoreCellsThanHeader:
        if (problem.HeaderCells != 2) {
            return line + "more fields than the header names";
        }
        [[fallthrough]];
    case SieveTableFault::TooManyCells:
        return line + "more than two fields (expected % Finer and Grain Dia. (mm))";
    case SieveTableFault::NoPercentColumn:
        return line + "the header names no % Finer column";
    case SieveTableFault::NoDiaColumn:
        return line + "the header names no Grain Dia. (mm) column";
    case SieveTableFault::DecimalComma:
        return line + "\"" + problem.Cell +
               "\" has a decimal comma (read as one only where every line is separated by "
               "semicolons, or every one by tabs, and no number has a decimal point)";
    case SieveTableFault::Masses:
        return problem.Cell; // the masses' own message names its line
    case SieveTableFault::NotANumber:
        break;
    }
    return line + "\"" + problem.Cell + "\" is not a number";
}

} // namespace

std::optional<SampleFieldLine> ReadSampleFieldLine(std::string_view line, bool masses) {
    line = TrimBlanks(line);
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    line = TrimBlanks(line);
    for (std::size_t field = 0; field < SampleFileFieldCount; ++field) {
        const std::string_view caption = SampleFileFieldCaption(field);
        if (SameCaption(line, caption)) {
            return SampleFieldLine{field, FieldLineValue(line, caption)};
        }
    }
    if (masses && SameCaption(line, PanDiameterCaption)) {
        return SampleFieldLine{PanDiameterField, FieldLineValue(line, PanDiameterCaption)};
    }
    return std::nullopt;
}

SampleRows ParseSampleText(std::string_view text, std::optional<double> panDiameter) {
    SampleRows rows;
    rows.Error = CheckText(text);
    if (!rows.Error.empty()) {
        return rows;
    }
    if (text.starts_with("\xEF\xBB\xBF")) { // byte-order mark of editors and spreadsheets
        text.remove_prefix(3);
    }
    // Comments and field lines are the file's own; every other line is the sieve table's.
    std::vector<SieveTableLine> tableLines;
    std::optional<std::string> panText; // the file's "# Pan Diameter (mm):", for masses
    for (const SieveTableLine& line : LinesOf(text)) {
        const std::string_view trimmed = TrimBlanks(line.Text);
        if (trimmed.starts_with('#')) {
            if (tableLines.empty()) {
                if (std::optional<SampleFieldLine> field = ReadSampleFieldLine(trimmed, true)) {
                    if (field->Field == PanDiameterField)
                        panText = field->Text.empty() ? std::nullopt
                                                      : std::optional(std::move(field->Text));
                    else
                        SampleFileFieldText(rows, field->Field) = std::move(field->Text);
                }
            }
            continue;
        }
        if (!trimmed.empty()) {
            tableLines.push_back(line);
        }
    }
    // The option overrides the file's pan diameter, as it does the other fields.
    SampleMasses masses;
    if (panDiameter)
        masses.PanDiameter = FormatPlain(*panDiameter);
    else if (panText)
        masses.PanDiameter = *panText;
    const std::optional<double> panValue = panDiameter ? panDiameter
                                           : panText   ? ParseWholeDecimal(*panText)
                                                       : std::nullopt;
    const SieveTable table = ReadSieveTable(tableLines, panValue);
    if (table.Masses && panText && !panDiameter && !panValue) {
        rows.Error = FinerOfMasses(masses).Error; // the pan's diameter is not a number
        return rows;
    }
    // The 22nd row, when it comes before the line that the table refuses, is the fault.
    if (table.Rows.size() > MaxSieveRows) {
        std::vector<int> rowLines;
        for (const SieveTableRow& row : table.Rows) {
            rowLines.push_back(row.Line);
        }
        std::sort(rowLines.begin(), rowLines.end());
        if (!table.Refused || rowLines[MaxSieveRows] < table.Refused->Line) {
            rows.Error = "too many rows: at most 21";
            return rows;
        }
    }
    if (table.Refused) {
        rows.Error = ProblemText(*table.Refused);
        return rows;
    }
    if (table.Masses) {
        rows.Note = DescribeMasses(*table.Masses);
        masses.Rows = table.MassRows;
        rows.Masses = std::move(masses);
        rows.MassesNote = MassesSummaryNote(*table.Masses);
    }
    // A column that no header names is "% Finer", as in a file of one column.
    for (const SieveTableRow& row : table.Rows) {
        const auto index = static_cast<std::size_t>(rows.RowCount);
        rows.Input.Percent[index] = row.Percent;
        rows.Input.Dia[index] = row.Dia;
        ++rows.RowCount;
    }
    return rows;
}

} // namespace Kolvaro
