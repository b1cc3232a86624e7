// The spreadsheet reader of a build with Qt (Qt Core's XML stream reader).

#include "cli/SampleInputs.h"
#include "import/qt/SpreadsheetFile.h"

namespace Kolvaro {

std::vector<SampleInput> ReadSpreadsheetInputs(const std::string& file, const std::string& sheet,
                                               std::optional<double> panDiameter) {
    return ImportedInputs(file, ReadSpreadsheetSamples(file, sheet, panDiameter));
}

} // namespace Kolvaro
