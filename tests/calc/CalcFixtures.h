#pragma once
// Sample inputs and a recording window for the engine tests.

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcInput.h"
#include "tests/support/EightRowSample.h"
#include "tests/support/RecordingWindow.h"

namespace Kolvaro::Testing {

// Rows of "% Finer" and "Grain Dia. (mm)" texts, filled into form rows 0, 1, 2, ...
using Rows = std::vector<std::pair<std::string, std::string>>;

inline CalcInput InputFromRows(const Rows& rows) {
    CalcInput input;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        input.Percent[i] = rows[i].first;
        input.Dia[i] = rows[i].second;
    }
    return input;
}

inline const Rows EightRowSample = [] {
    Rows rows;
    for (const SieveRow& row : EightRowSieve)
        rows.emplace_back(row.Percent, row.Dia);
    return rows;
}();
inline const Rows FineCurve = {{"0", "0.002"}, {"30", "0.0025"}, {"100", "0.05"}};

} // namespace Kolvaro::Testing
