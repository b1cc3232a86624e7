#include <array>
#include <memory>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/FormulaSheet.h"

namespace Kolvaro::Formulas {

const Picture& Method(int index) {
    // Laid out on first use: measuring needs the fonts, so a QGuiApplication must exist.
    static std::array<std::unique_ptr<FormulaSheet>, SheetCount> sheets;
    static const FormulaSheet none{SheetLayout{}};
    if (index < 1 || index > SheetCount)
        return none; // draws nothing, natural size 0 x 0
    auto& sheet = sheets[static_cast<std::size_t>(index - 1)];
    if (!sheet)
        sheet = std::make_unique<FormulaSheet>(LayOutSheet(ReadSheetResource(index).Source));
    return *sheet;
}

} // namespace Kolvaro::Formulas
