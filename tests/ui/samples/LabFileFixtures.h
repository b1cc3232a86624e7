#pragma once
// The lab file of the Samples tests: the AGS4 text of the import tests with two more samples,
// BH3 of one row, which the calculation refuses, and BH4 of the eight-row medium sand, whose
// mean is over three methods within range.

#include <string>

#include "tests/import/Ags4Fixtures.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro::Testing {

inline std::string FiveSamplesOneFailing() {
    std::string text =
        TwoBoreholes +
        "\"DATA\",\"BH3\",\"0.50\",\"2\",\"B\",\"\",\"\",\"\",\"2\",\"100\",\"WS\"\r\n";
    for (const SieveRow& row : EightRowSieve)
        text += "\"DATA\",\"BH4\",\"3.00\",\"5\",\"B\",\"\",\"\",\"\",\"" + std::string(row.Dia) +
                "\",\"" + row.Percent + "\",\"WS\"\r\n";
    return text;
}

// The engine's message for BH3's single row.
inline const std::string OneRowMessage = "The first percent must be 0 !";

} // namespace Kolvaro::Testing
