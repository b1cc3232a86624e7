#include "import/CellReference.h"

#include <cstddef>

namespace Kolvaro {

std::string ColumnLetters(int column) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    }
    return letters;
}

std::string CellReference(CellPosition position) {
    return ColumnLetters(position.Column) + std::to_string(position.Row + 1);
}

std::optional<CellPosition> ReadCellReference(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$') {
        ++i;
    }
    long column = 0;
    const std::size_t lettersStart = i;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
        if (c < 'A' || c > 'Z') {
            break;
        }
        column = column * 26 + (c - 'A' + 1);
        if (column > MaxSheetColumns) {
            return std::nullopt;
        }
    }
    if (i == lettersStart) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
    }
    long row = 0;
    const std::size_t digitsStart = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        row = row * 10 + (text[i] - '0');
        if (row > MaxSheetRows) {
            return std::nullopt;
        }
    }
    if (i == digitsStart || i != text.size() || row == 0) {
        return std::nullopt;
    }
    return CellPosition{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

} // namespace Kolvaro
