// A paste into a field, by any route: Ctrl+V, Shift+Insert, the context menu's Paste or the
// middle button. A lab table fills the sieve rows; a single value or row goes into the field
// (and its neighbour) as typed text would, through the numeric key filter.

#include "ui/form/Form1.h"

#include "calc/Blanks.h"
#include "calc/ErrorBox.h"
#include "calc/MessageBoxCode.h"
#include "ui/form/LabTable.h"
#include "ui/form/NumericKeys.h"
#include "ui/form/WindowSystem.h"

namespace Kolvaro {
namespace {

constexpr const char* ClearRowsTitle = "CLEAR ROWS?";

bool IsPercentField(ControlId field) {
    return field >= Control::Percent(0) && field <= Control::LastField &&
           (field - Control::Percent(0)) % 2 == 0;
}

bool IsSieveField(ControlId field) {
    return field >= Control::Percent(0) && field <= Control::LastField;
}

int RowOf(ControlId field) {
    return (field - Control::Percent(0)) / 2;
}

// "Clear rows 6 to 8, which the pasted table does not reach?", rows counted from 1.
std::string ClearRowsQuestion(int first, int last) {
    const std::string rows =
        first == last ? "row " + std::to_string(first + 1)
                      : "rows " + std::to_string(first + 1) + " to " + std::to_string(last + 1);
    return "\r\n\r\nClear " + rows + ", which the pasted table does not reach?";
}

// "12,5": a value with a decimal comma, which the keys refuse, rather than a row of 12 and 5.
bool IsDecimalCommaValue(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == line.size())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (i != comma && (line[i] < '0' || line[i] > '9'))
            return false;
    return true;
}

} // namespace

std::optional<std::string> Form1::Paste(ControlId field, const std::string& text) {
    if (!Control::IsField(field))
        return std::nullopt;
    if (!Control::IsCalculationInput(field))
        return text; // the sample block takes any text
    if (IsSieveField(field) && PasteTable(field, text))
        return std::nullopt;
    const std::string_view line = TrimBlanks(text);
    if (!IsSieveField(field) || line.find('\n') != std::string_view::npos) {
        if (line.find('\n') == std::string_view::npos && NumericTextPasses(line))
            return std::string(line);
        System.Beep();
        return std::nullopt;
    }
    // One line of a sieve table: a value, or a row of "% Finer" and diameter.
    if (IsDecimalCommaValue(line)) {
        System.Beep();
        return std::nullopt;
    }
    const std::vector<SieveTableLine> lines = LinesOf(line);
    const SieveTable table = ReadSieveTable(lines);
    if (table.Refused || table.Rows.size() != 1) {
        System.Beep();
        return std::nullopt;
    }
    const SieveTableRow& row = table.Rows.front();
    if (table.Columns == SieveTableColumns::Unnamed) {
        if (NumericTextPasses(row.Percent))
            return row.Percent;
        System.Beep();
        return std::nullopt;
    }
    if (!NumericTextPasses(row.Percent) || !NumericTextPasses(row.Dia)) {
        System.Beep();
        return std::nullopt;
    }
    const int at = RowOf(field);
    SetText(Control::Percent(at), row.Percent);
    SetText(Control::Dia(at), row.Dia);
    return std::nullopt;
}

bool Form1::PasteTable(ControlId field, const std::string& text) {
    if (!IsSieveField(field))
        return false;
    const bool percentField = IsPercentField(field);
    const std::optional<LabTable> table = ParseLabTable(text);
    if (!table)
        return false;
    const int firstRow = RowOf(field);
    std::string problem = table->Error;
    const int room = MaxSieveRows - firstRow;
    if (problem.empty() && static_cast<int>(table->Rows.size()) > room) {
        const SieveTableRow& over = table->Rows[static_cast<std::size_t>(room)];
        problem = "The pasted table does not fit: line " + std::to_string(over.Line) +
                  " would go past row 21, the last row.";
    }
    if (!problem.empty()) {
        ShowErrorBox(LastRun.State, *this, problem);
        return true;
    }
    // The columns the table fills; one that no header names goes into the column pasted into.
    const bool unnamed = table->Columns == SieveTableColumns::Unnamed;
    const bool fillsPercent = unnamed ? percentField : table->Columns != SieveTableColumns::DiaOnly;
    const bool fillsDia =
        unnamed ? !percentField : table->Columns != SieveTableColumns::PercentOnly;
    // The rows below that the table does not reach are cleared in those columns, once the
    // user agrees to lose what they hold.
    const int endRow = firstRow + static_cast<int>(table->Rows.size());
    int firstHeld = -1;
    int lastHeld = -1;
    for (int row = endRow; row < MaxSieveRows; ++row) {
        const bool held = (fillsPercent && !Text(Control::Percent(row)).empty()) ||
                          (fillsDia && !Text(Control::Dia(row)).empty());
        if (!held)
            continue;
        if (firstHeld < 0)
            firstHeld = row;
        lastHeld = row;
    }
    bool clearBelow = true;
    if (firstHeld >= 0) {
        const int answer = ShowMessageBox(ClearRowsQuestion(firstHeld, lastHeld), ClearRowsTitle,
                                          MessageBoxCode::YesNoCancel + MessageBoxCode::Question +
                                              MessageBoxCode::DefaultButton3);
        if (answer != MessageBoxCode::AnswerYes && answer != MessageBoxCode::AnswerNo)
            return true; // Cancel, or the box closed: nothing changes
        clearBelow = answer == MessageBoxCode::AnswerYes;
    }
    for (std::size_t i = 0; i < table->Rows.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        const SieveTableRow& entry = table->Rows[i];
        if (unnamed) {
            SetText(percentField ? Control::Percent(row) : Control::Dia(row), entry.Percent);
            continue;
        }
        if (fillsPercent)
            SetText(Control::Percent(row), entry.Percent);
        if (fillsDia)
            SetText(Control::Dia(row), entry.Dia);
    }
    for (int row = endRow; clearBelow && row < MaxSieveRows; ++row) {
        if (fillsPercent)
            SetText(Control::Percent(row), "");
        if (fillsDia)
            SetText(Control::Dia(row), "");
    }
    // Masses that now make up every sieve row stay masses; pasted into rows of their own
    // among others, they are % finer like any table.
    if (table->Masses && firstRow == 0) {
        bool whole = true;
        for (int row = 0; row < MaxSieveRows; ++row) {
            const bool inTable = row < endRow;
            const auto i = static_cast<std::size_t>(row);
            whole = whole &&
                    Text(Control::Percent(row)) == (inTable ? table->Rows[i].Percent : "") &&
                    Text(Control::Dia(row)) == (inTable ? table->Rows[i].Dia : "");
        }
        if (whole)
            TakeMasses(table->Masses);
    }
    return true;
}

} // namespace Kolvaro
