#pragma once
// Samples from a spreadsheet file, .xlsx (Office Open XML) or .ods (OpenDocument), read
// without a spreadsheet program.

#include <optional>
#include <string>
#include <vector>

#include "import/ImportedSamples.h"
#include "import/SheetCells.h"

namespace Kolvaro {

struct SpreadsheetSheet {
    std::vector<std::string> SheetNames; // every sheet of the file, in its order
    SheetCells Sheet;                    // the sheet asked for
    std::string Error; // empty on success: the file's problem, or "no sheet named ..."
};

// The names of the file's sheets and the cells of sheetName (the first sheet when empty).
// The format is told by the archive's members, not by the file name. Never throws.
SpreadsheetSheet ReadSpreadsheetSheet(const std::string& path, const std::string& sheetName);

// The samples on sheetName (the first sheet when empty) of the file, as SamplesOfSheet lays
// them out, tables of masses with their pan's 0 % row at panDiameter (mm) when given.
ImportedSamples ReadSpreadsheetSamples(const std::string& path, const std::string& sheetName,
                                       std::optional<double> panDiameter = std::nullopt);

} // namespace Kolvaro
