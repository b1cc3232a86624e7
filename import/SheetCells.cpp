#include "import/SheetCells.h"

namespace Kolvaro {

bool SheetCells::Put(CellPosition position, SheetCell cell) {
    if (Cells.size() >= MaxSheetCells && Cells.find(position) == Cells.end()) {
        Error = "more than " + std::to_string(MaxSheetCells) + " cells";
        return false;
    }
    Cells[position] = std::move(cell);
    return true;
}

} // namespace Kolvaro
