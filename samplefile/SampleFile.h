#pragma once
// A sample file: one sample of the entry form as text, read by the window and by kolvaro-calc.
//
// Rows: one sieve row per line, "% Finer" then "Grain Dia. (mm)", separated by a comma,
// semicolon, tab or blanks. Blank lines and lines starting with '#' are skipped; every other
// line belongs to the sieve table, read as a pasted table is (samplefile/SieveTable.h): a
// header that names the columns, a table from the largest sieve down, decimal commas.
//
// Field lines: before the first row (or header), a comment "# Caption: text" with one of the
// form's captions (SampleFieldCaptions) gives that field's text, and "# Water Temperature (°C):
// text" the sample's water temperature; every other comment stays a comment. A field's text or a
// row's cell in double quotes is read with the escapes \" \\ \t \n \r and \xHH (the byte HH), so
// blanks at its ends and any other character survive; a quoted text that does not close or holds
// another escape is taken as it stands.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Sample.h"
#include "samplefile/SampleMasses.h"

namespace Kolvaro {

// Bytes read from one file at most; a bigger file is refused rather than read in part.
inline constexpr std::size_t MaxSampleFileBytes = 1024 * 1024;

// One sample read from a text: row i of the file goes into Percent(i) and Dia(i); a row with
// one field leaves Dia(i) empty. A field the file does not name is empty. The engine converts
// and checks the texts, exactly as it does the typed form.
struct SampleRows : Sample {
    int RowCount = 0;  // rows read, blank ones included
    std::string Error; // empty on success, else what makes the text unusable as a sample
    std::string Note;  // what was worked out: "Total mass 512.3 g" for a table of masses
    // A table of masses retained: the masses as entered, the pan's diameter as given (the
    // file's "# Pan Diameter (mm):" or the caller's panDiameter), and the summary's line on
    // them (MassesSummaryNote).
    std::optional<SampleMasses> Masses;
    std::string MassesNote;
};

// The whole text of a file, or why it could not be read.
struct SampleText {
    std::string Text;
    std::string Error; // empty on success
};

// Reads at most limit bytes (a whole number of MiB) from a file; "-" reads standard input.
// A bigger file is refused: "file is larger than 1 MiB".
SampleText ReadSampleText(const std::string& path, std::size_t limit = MaxSampleFileBytes);

// Splits a sample text into rows and fields. Refuses text with NUL bytes or invalid UTF-8,
// a table that ReadSieveTable refuses and more than MaxSieveRows rows, naming the line; a
// cell that is no number is kept for the engine to name. A table of masses retained
// ("Sieve (mm)" and "Retained (g)") is read as % finer (SieveTable.h), its 0 % row at
// panDiameter (mm) when the pan holds soil, else at the file's field line "# Pan Diameter
// (mm): X" (refused when X is no number), else at half the finest sieve. Never throws.
SampleRows ParseSampleText(std::string_view text, std::optional<double> panDiameter = std::nullopt);

// The text that ParseSampleText reads back as exactly this sample: the comment line
// "# Kolvaro sample" (the file's type for the desktop), a field line for each field that holds
// text, in form order, then the water temperature's when it holds text, the header line, then the
// rows down to the last one that holds text, a blank row as a lone ",". UTF-8, lines ended by LF.
std::string FormatSampleText(const Sample& sample);

// The text that ParseSampleText reads back as exactly this sample, in the form of original,
// the text of the file it was opened from: its comment lines, unknown field lines, blank
// lines, header, separator, decimal commas, line ends and order of rows stay as they were, and
// its field lines and rows take the sample's texts. Where the file's form cannot hold the
// sample (or original is no sample), the rows get the form's own header, and failing that the
// whole text is FormatSampleText's.
std::string FormatSampleTextLike(const Sample& sample, std::string_view original);

// The text that ParseSampleText reads back as these masses (the pan's diameter as given) with
// the sample's field texts; the sample's rows are the masses' and are not written. The
// comment line, the field lines, a "# Pan Diameter (mm):" line when one is given, the header
// "Sieve (mm),Retained (g)", then the rows as entered, the pan's among them.
std::string FormatMassesText(const Sample& sample, const SampleMasses& masses);

// The same in the form of original, the file the masses were read from: when it holds these
// masses, every line but the field lines stays as it was (the table as the lab wrote it), the
// field lines take the sample's texts and the pan's diameter its own line; otherwise
// FormatMassesText's.
std::string FormatMassesTextLike(const Sample& sample, const SampleMasses& masses,
                                 std::string_view original);

} // namespace Kolvaro
