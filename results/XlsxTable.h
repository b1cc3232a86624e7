#pragma once
// The results table as an .xlsx workbook of one sheet: the header row, then a row per sample,
// numbers as numbers and texts as texts, an empty field an empty cell.

#include <filesystem>
#include <string>
#include <vector>

#include "results/ResultsTable.h"

namespace Kolvaro {

// The workbook's bytes, written by libxlsxwriter into a private temporary folder and read
// back; Bytes stays empty and Error says why when it cannot be made. Numbers are written
// with '.' whatever the locale, to 16 significant digits (libxlsxwriter's "%.16G"); one
// whose 16 digits would not read back as a normal number (the largest doubles, subnormals)
// is written as its text. In a
// text, a byte that is not valid UTF-8 and a control character other than tab, line feed
// and carriage return become U+FFFD, which the workbook's XML can hold.
struct XlsxBytes {
    std::string Bytes;
    std::string Error;
};
XlsxBytes XlsxTableBytes(const std::vector<std::string>& header,
                         const std::vector<ResultRow>& rows);

} // namespace Kolvaro
