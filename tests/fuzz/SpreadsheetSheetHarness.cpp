#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "import/SheetSamples.h"
#include "import/qt/OdsContentXml.h"
#include "import/qt/XlsxSheetXml.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/ImportedSamplesCheck.h"

namespace Kolvaro::Fuzz {

void FuzzSpreadsheetSheet(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    const std::string_view xml(reinterpret_cast<const char*>(data) + 1, size - 1);
    SheetCells sheet;
    if (data[0] == 'o') {
        sheet = ReadOdsContentXml(xml, "").Sheet;
    } else {
        static const std::vector<std::string> strings = {"% Finer", "Dia (mm)", "Pan",
                                                         "S-1",     "n.d.",     "0.5"};
        static const std::vector<bool> percentStyles = {false, true};
        sheet = ReadXlsxSheetXml(xml, strings, "Sheet1", percentStyles);
    }
    if (sheet.Cells.size() > MaxSheetCells) {
        std::fprintf(stderr, "broken property: more cells than a sheet may hold\n");
        std::abort();
    }
    CheckImportedSamples(SamplesOfSheet(sheet));
}

} // namespace Kolvaro::Fuzz
