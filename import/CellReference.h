#pragma once
// Spreadsheet cell references in the A1 form ("B7": column B, row 7).

#include <optional>
#include <string>
#include <string_view>

namespace Kolvaro {

// Largest sheet a spreadsheet program makes: 1,048,576 rows and 16,384 columns (A..XFD).
inline constexpr int MaxSheetRows = 1048576;
inline constexpr int MaxSheetColumns = 16384;

struct CellPosition {
    int Row = 0;    // 0-based: row 1 is 0
    int Column = 0; // 0-based: column A is 0
    friend auto operator<=>(const CellPosition&, const CellPosition&) = default;
};

// "A1" for {0, 0}, "AB12" for {11, 27}.
std::string CellReference(CellPosition position);
// The column's letters: "A" for 0, "AA" for 26.
std::string ColumnLetters(int column);

// Reads "B7" (letters in any case, "$" marks allowed); nothing when it is not a reference
// within the largest sheet.
std::optional<CellPosition> ReadCellReference(std::string_view text);

} // namespace Kolvaro
