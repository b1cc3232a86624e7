#pragma once
// The parts of an .xlsx workbook: its sheets' names and files, its shared strings, and which
// of its cell styles show a number as a percentage.

#include <string>
#include <string_view>
#include <vector>

namespace Kolvaro {

struct XlsxSheetPart {
    std::string Name; // as the spreadsheet program shows it; "SheetN" when the file gives none
    std::string Part; // the archive member: "xl/worksheets/sheet1.xml"
};

struct XlsxSheetParts {
    std::vector<XlsxSheetPart> Sheets; // in the workbook's order
    std::string Error;
};

// The sheets of "xl/workbook.xml", each found through "xl/_rels/workbook.xml.rels".
XlsxSheetParts ReadXlsxSheetParts(std::string_view workbookXml, std::string_view relationsXml);

struct XlsxSharedStrings {
    std::vector<std::string> Strings; // by index, rich-text runs joined
    std::string Error;
};

// The strings of "xl/sharedStrings.xml".
XlsxSharedStrings ReadXlsxSharedStrings(std::string_view xml);

struct XlsxStyles {
    std::vector<bool> PercentStyles; // by cell style index (a cell's "s"): shown as a percentage
    std::string Error;
};

// The cell styles of "xl/styles.xml": a style shows a percentage when its number format is
// one of the built-in 9 ("0%") or 10 ("0.00%"), or a format of the workbook's own whose code
// holds a "%" outside quotes and escapes.
XlsxStyles ReadXlsxStyles(std::string_view xml);

} // namespace Kolvaro
