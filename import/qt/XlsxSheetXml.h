#pragma once
// One worksheet of an .xlsx file (Office Open XML, "xl/worksheets/sheetN.xml") as its cells.

#include <string>
#include <string_view>
#include <vector>

#include "import/SheetCells.h"

namespace Kolvaro {

// The cells of a worksheet's XML: numbers as stored, shared strings (by index into
// sharedStrings), inline strings, formulas by their cached value (strings, numbers, errors
// such as "#N/A" as text), booleans as "TRUE"/"FALSE", and the merged cells. A cell or row
// without its reference follows the one before. Sets Error (naming the sheet) on broken XML,
// a bad reference, a shared string that is missing, or more than MaxSheetCells cells.
// A number whose cell style (its "s") is one of percentStyles is marked as shown as a
// percentage.
SheetCells ReadXlsxSheetXml(std::string_view xml, const std::vector<std::string>& sharedStrings,
                            const std::string& sheetName,
                            const std::vector<bool>& percentStyles = {});

} // namespace Kolvaro
