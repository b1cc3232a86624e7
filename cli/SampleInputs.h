#pragma once
// The samples of kolvaro-calc's FILEs: a sample file is one sample; a lab file (a spreadsheet,
// .xlsx or .ods, or an AGS4 file, .ags, told by the name's extension) holds one or many.

#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "import/ImportedSamples.h"
#include "samplefile/SampleFile.h"

namespace Kolvaro {

// What a FILE's name says it holds.
enum class InputKind { SampleFile, Spreadsheet, Ags4 };

// By the name's extension, in any case: .xlsx and .ods are spreadsheets, .ags is AGS4, every
// other name (standard input "-" among them) a sample file.
InputKind InputKindOf(const std::string& file);

// One sample to run.
struct SampleInput {
    std::string File;   // the FILE it comes from, as given
    std::string Sample; // the sample's name in a lab file; empty for a sample file
    SampleRows Rows;    // Rows.Error: why the FILE (or this sample) cannot be run
    // The name the outputs give it: the file, or "FILE: SAMPLE" for a lab file's sample.
    std::string Label() const { return Sample.empty() ? File : File + ": " + Sample; }
};

// Every sample of every FILE of options, in order (standard input when there is none). A
// sample file or a lab file that cannot be read is one input with its Rows.Error, named as
// the reader names the fault (sheet and cell, AGS4 line, a sample's rows over the form's).
std::vector<SampleInput> ReadSampleInputs(const CliOptions& options);

// The samples of an import, each named after file; an import that failed, or holds no sample,
// is one input with the reader's message.
std::vector<SampleInput> ImportedInputs(const std::string& file, const ImportedSamples& samples);

// The samples of a spreadsheet, sheet (the first when empty) as --sheet names it, tables of
// masses with the pan's 0 % row at panDiameter (mm) as --pan-diameter gives it. A build
// without Qt cannot read spreadsheets and says so.
std::vector<SampleInput> ReadSpreadsheetInputs(const std::string& file, const std::string& sheet,
                                               std::optional<double> panDiameter);

} // namespace Kolvaro
