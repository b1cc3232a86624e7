#pragma once
// A sample file: one sieve row per line, "% Finer" then "Grain Dia. (mm)", separated by a
// comma, semicolon, tab or blanks. Blank lines and lines starting with '#' are skipped, and a
// first line whose first field does not read as a number is a header and is skipped.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/CalcInput.h"

namespace Kolvaro {

// Bytes read from one file at most; a bigger file is refused rather than read in part.
inline constexpr std::size_t MaxSampleFileBytes = 1024 * 1024;

// The sieve rows of one sample, as texts for the entry form: row i of the file goes into
// Percent(i) and Dia(i); a row with one field leaves Dia(i) empty. The engine converts and
// checks them, exactly as it does the typed form.
struct SampleRows {
    CalcInput Input; // only Percent and Dia are filled
    int RowCount = 0;
    std::string Error; // empty on success, else what makes the text unusable as a sample
};

// The whole text of a file, or why it could not be read.
struct SampleText {
    std::string Text;
    std::string Error; // empty on success
};

// Reads at most MaxSampleFileBytes from a file; "-" reads standard input.
SampleText ReadSampleText(const std::string& path);

// Splits a sample text into rows. Refuses text with NUL bytes or invalid UTF-8, lines with
// more than two fields and more than MaxSieveRows rows. Never throws.
SampleRows ParseSampleText(std::string_view text);

} // namespace Kolvaro
