#pragma once
// The samples that one lab file holds (a spreadsheet, an AGS4 file), each as the entry form's
// texts with its name and where in the file it came from.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/Sample.h"
#include "samplefile/SampleFile.h"
#include "samplefile/SieveRowText.h"

namespace Kolvaro {

struct ImportedSample {
    std::string Name; // "BH1 1.00 B 3", or the sheet's or column pair's name
    Sample Texts;     // the report texts the file gives, the others empty; Input unused (see Rows)
    std::vector<SieveRowText> Rows;     // form order: row 0 first, at most MaxSieveRows
    std::string Source;                 // where the rows are: "Sheet1!A1:B12", "lines 30-41"
    std::string Note;                   // what the reader assumed or worked out ("Total mass ...")
    std::string MassesNote;             // the summary's note on masses retained (MassesSummaryNote)
    std::optional<SampleMasses> Masses; // a table of masses retained: as the file gives them
};

struct ImportedSamples {
    std::vector<ImportedSample> Samples; // in the file's order
    std::string Error; // empty on success, else the first problem; then Samples is empty
};

// Bytes a lab file of text (AGS4) may hold at most: a ground investigation's whole file, many
// boreholes' groups besides GRAT, runs to megabytes. A bigger one is refused, never read in
// part ("file is larger than 64 MiB"). Spreadsheets are read member by member (ZipArchive.h).
inline constexpr std::size_t MaxLabFileBytes = 64 * 1024 * 1024;

// Appends sample, or refuses the whole import when it has more rows than the form holds (the
// calculation is defined for at most MaxSieveRows rows, and a sample is never cut short):
// "sample "BH1 1.00 B 3" has 25 rows; at most 21 fit the form". True when appended.
bool AddImportedSample(ImportedSamples& samples, ImportedSample sample);

// The sample as a sample file's rows and texts, for the form and the calculation; its note
// and masses, if any, as a sample file of masses has them.
SampleRows ToSampleRows(const ImportedSample& sample);

} // namespace Kolvaro
