#include "ui/form/LabTable.h"

#include "calc/Blanks.h"

namespace Kolvaro {
namespace {

std::string LineText(int line) {
    return "Line " + std::to_string(line) + " of the pasted table ";
}

std::string Message(const SieveTableProblem& problem) {
    switch (problem.Fault) {
    case SieveTableFault::TooManyCells:
        return LineText(problem.Line) +
               "has more than two cells and no header line names its columns.";
    case SieveTableFault::MoreCellsThanHeader:
        return LineText(problem.Line) + "has more cells than its header line.";
    case SieveTableFault::Masses:
        return "The pasted masses cannot be entered: " + problem.Cell + ".";
    default:
        // A cell that is no number, or a header whose names leave a column out.
        return LineText(problem.Line) + "holds \"" + problem.Cell + "\", which is not a number.";
    }
}

// The first of two problems by line, and on one line the "% Finer" cell first.
const std::optional<SieveTableProblem>& Earlier(const std::optional<SieveTableProblem>& a,
                                                const std::optional<SieveTableProblem>& b) {
    if (!a || !b)
        return a ? a : b;
    return (b->Line < a->Line || (b->Line == a->Line && b->Column < a->Column)) ? b : a;
}

} // namespace

std::optional<LabTable> ParseLabTable(std::string_view text) {
    std::vector<SieveTableLine> lines = LinesOf(text);
    while (!lines.empty() && TrimBlanks(lines.back().Text).empty())
        lines.pop_back();
    if (lines.size() < 2)
        return std::nullopt;
    SieveTable table = ReadSieveTable(lines);
    LabTable pasted;
    if (const std::optional<SieveTableProblem>& problem =
            Earlier(table.Refused, table.FirstNonNumber)) {
        pasted.Error = Message(*problem);
        return pasted;
    }
    pasted.Rows = std::move(table.Rows);
    pasted.Columns = table.Columns;
    if (table.Masses)
        pasted.Masses = SampleMasses{std::move(table.MassRows), {}};
    return pasted;
}

} // namespace Kolvaro
