#pragma once
// The samples on one sheet of a spreadsheet: one sample, or several side by side.
//
// The sheet's data rows begin at the first row holding a number; the rows above that hold
// anything are its header rows. The columns in use form pairs from the left, a column that is
// empty throughout separating one pair from the next: each pair is one sample. When the last
// header row holds a text in both columns of a pair, those are the pair's captions, and they
// say which column is which: "% Finer" ("%", "Finer", "Passing"), the diameter ("mm", "Dia",
// "Size", "Sieve") or the mass retained ("Retained", "Mass", "(g)"); without captions the
// first column is "% Finer" and the second the diameter, as in a sample file. A pair with a
// mass column is a table of masses retained with its pan row ("Pan" or size 0). The text in
// a header row above the captions (or in the last header row when there are none), in the
// pair's first column or a merged cell over it, names the sample; otherwise the sheet's name
// does when the sheet holds one pair, and the sheet and columns ("Sheet1 C:D") do otherwise.
// A number is read as the sheet shows it: one shown as a percentage (0.425 as "42.5 %") is
// 42.5.

#include <optional>

#include "import/ImportedSamples.h"
#include "import/SheetCells.h"

namespace Kolvaro {

// Every sample on the sheet, or the first problem: a cell that is not a number
// ("Sheet1!B7: "n.d." is not a number"), a formula without a stored result, a caption that
// names no known column, a sample with more rows than the form holds, or the masses'
// refusals (see PercentFinerOfMasses). Rows with both cells empty are skipped, and so is a
// pair with no data at all. panDiameter (mm) places the 0 % row of every table of masses whose
// pan holds soil; without it, half its finest sieve.
ImportedSamples SamplesOfSheet(const SheetCells& sheet,
                               std::optional<double> panDiameter = std::nullopt);

} // namespace Kolvaro
