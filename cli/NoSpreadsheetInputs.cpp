// The stand-in of a build without Qt, which has no spreadsheet reader.

#include "cli/SampleInputs.h"
#include "import/ImportedSamples.h"

namespace Kolvaro {

std::vector<SampleInput> ReadSpreadsheetInputs(const std::string& file, const std::string&,
                                               std::optional<double>) {
    ImportedSamples none;
    none.Error = "this kolvaro-calc was built without Qt and cannot read spreadsheets";
    return ImportedInputs(file, none);
}

} // namespace Kolvaro
