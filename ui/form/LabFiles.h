#pragma once
// What File > Import needs of the system: the lab-file dialog, the sheet choice, and the
// readers of lab files (spreadsheets, .xlsx and .ods, and AGS4 files, .ags).

#include <optional>
#include <string>
#include <vector>

#include "import/ImportedSamples.h"

namespace Kolvaro {

// The sheets of a spreadsheet: none for an AGS4 file; Error says why the file cannot be read.
struct LabFileSheets {
    std::vector<std::string> Names;
    std::string Error;
};

class LabFiles {
public:
    virtual ~LabFiles() = default;

    // The lab file the user chose to import; empty when cancelled.
    virtual std::string ChooseLabFile() = 0;
    // The sheets of the file at path (none for an AGS4 file).
    virtual LabFileSheets SheetsOf(const std::string& path) = 0;
    // The sheet the user chose of names (two or more) of the file at path; nothing when
    // cancelled.
    virtual std::optional<std::string> ChooseSheet(const std::string& path,
                                                   const std::vector<std::string>& names) = 0;
    // The samples of the file at path, of sheet (the first when empty) for a spreadsheet.
    virtual ImportedSamples ReadSamples(const std::string& path, const std::string& sheet) = 0;
};

} // namespace Kolvaro
