#pragma once
// One sheet of a spreadsheet as its cells' values, whatever the file format (.xlsx, .ods).

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "import/CellReference.h"

namespace Kolvaro {

// Cells a sheet may hold at most; a sheet with more is refused rather than read in part.
inline constexpr std::size_t MaxSheetCells = 100000;
// Merged ranges a sheet may hold at most (a lab's sheet has a few).
inline constexpr std::size_t MaxMergedRanges = 1000;

struct SheetCell {
    enum class Kind {
        Number,              // Text is the stored number ("0.075", "7.4999999999999997E-2")
        Text,                // a string, shown as Text
        FormulaWithoutValue, // a formula whose result the file does not hold
    };
    Kind Type = Kind::Text;
    std::string Text;
    // A number the sheet shows as a percentage ("42.5 %" stored as 0.425): read as shown.
    bool ShownAsPercent = false;
};

struct CellRange {
    CellPosition First; // top left
    CellPosition Last;  // bottom right
};

struct SheetCells {
    std::string Name;
    std::map<CellPosition, SheetCell> Cells; // only cells that hold something
    std::vector<CellRange> Merged;           // merged cells: the value is in First
    std::string Error; // empty on success, else why the sheet could not be read

    // Puts cell at position, unless the sheet is full: then sets Error ("more than 100000
    // cells", for the reader to name the sheet) and gives false.
    bool Put(CellPosition position, SheetCell cell);
};

} // namespace Kolvaro
