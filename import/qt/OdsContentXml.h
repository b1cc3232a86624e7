#pragma once
// The sheets of an .ods file (OpenDocument spreadsheet, its "content.xml").

#include <string>
#include <string_view>
#include <vector>

#include "import/SheetCells.h"

namespace Kolvaro {

struct OdsSheets {
    std::vector<std::string> Names; // every sheet, in the file's order
    SheetCells Sheet;               // the cells of the one asked for
    std::string Error;              // empty on success
};

// The names of all sheets ("SheetN" for one without a name, N counting from 1) and the cells
// of sheetName (the first sheet when empty): numbers,
// percentages (marked as shown as such) and currencies by their stored value, every other cell by
// its shown text; formulas by their stored result; repeated rows and columns; cells spanning
// several as merged. Sets Error on broken XML, a sheet that is not there, or more cells than
// MaxSheetCells or the largest sheet holds.
OdsSheets ReadOdsContentXml(std::string_view xml, const std::string& sheetName);

} // namespace Kolvaro
