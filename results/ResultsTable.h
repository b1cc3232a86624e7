#pragma once
// The results table of many samples, one row per sample: file, d10, d60, uniformity,
// porosity and the ten K values; the error column (a failed sample leaves the values empty
// and puts its message there); the water's temperature (empty for the fixed water) and
// viscosity; the ten range verdicts and the geometric mean of K over the methods within range
// (empty when none is); the main values of the soil's description; the further methods' K.
// kolvaro-calc's CSV and the window's Export All write this one table.

#include <optional>
#include <string>
#include <vector>

#include "calc/ConductivityUnits.h"
#include "calc/RangeSummary.h"
#include "calc/RunOutcome.h"

namespace Kolvaro {

// One field: its text as the CSV writes it, and for a number the value the text reads back as
// (a spreadsheet cell then holds the number). An empty text is an empty cell.
struct ResultCell {
    std::string Text;
    std::optional<double> Number;
};

using ResultRow = std::vector<ResultCell>;

// The column names; K in unit, which the K columns' names state unless it is cm/s.
std::vector<std::string> ResultsHeader(ConductivityUnit unit);

// The row of one sample's run, named label (made printable: PrintableName); as many cells as
// ResultsHeader has names.
ResultRow ResultsRow(const std::string& label, const RunOutcome& outcome, ConductivityUnit unit,
                     MeanSet meanOver);

} // namespace Kolvaro
