#include <array>
#include <cstdio>
#include <memory>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/FormulaSheet.h"

namespace Kolvaro::Formulas {

namespace {

void WriteToStandardError(int index, const std::string& error) {
    std::fprintf(stderr, "%s\n", BrokenSheetText(index, error).c_str());
}

BrokenSheetHandler BrokenSheet = WriteToStandardError;

} // namespace

void SetBrokenSheetHandler(BrokenSheetHandler handler) {
    BrokenSheet = handler != nullptr ? handler : WriteToStandardError;
}

std::string BrokenSheetText(int index, const std::string& error) {
    return "Kolvaro: formula sheet Method(" + std::to_string(index) +
           ") cannot be read whole: " + error;
}

const Picture& Method(int index) {
    // Laid out on first use: measuring needs the fonts, so a QGuiApplication must exist.
    static std::array<std::unique_ptr<FormulaSheet>, SheetCount> sheets;
    static const FormulaSheet none{SheetLayout{}};
    if (index < 1 || index > SheetCount)
        return none; // draws nothing, natural size 0 x 0
    auto& sheet = sheets[static_cast<std::size_t>(index - 1)];
    if (!sheet) {
        const SheetParseResult read = ReadSheetResource(index);
        if (!read.Error.isEmpty())
            BrokenSheet(index, read.Error.toStdString());
        sheet = std::make_unique<FormulaSheet>(LayOutSheet(read.Source));
    }
    return *sheet;
}

} // namespace Kolvaro::Formulas
