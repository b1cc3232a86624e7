#pragma once
// The fuzz harnesses. Each aborts, naming the broken property on standard error, when an
// input breaks what the program promises; the fuzzers and the regression replay share them.

#include <cstddef>
#include <cstdint>

#include "calc/CalcInput.h"

namespace Kolvaro::Fuzz {

// The bytes split at line feeds into the texts of a CalcInput, in this order: Percent(0),
// Dia(0), Percent(1), Dia(1), ... Dia(20), Porosity, CompactionHazen, CompactionUma.
CalcInput CalcInputFromBytes(const std::uint8_t* data, std::size_t size);

// The bytes as a CalcInput (CalcInputFromBytes), run through the calculation.
void FuzzCalculation(const std::uint8_t* data, std::size_t size);

// The bytes as the text of a kolvaro-calc sample file, read and run through every writer.
void FuzzSampleFile(const std::uint8_t* data, std::size_t size);

// The bytes as a CalcInput; a run that succeeds gives the curve's chart, which must lie on a
// finite axis with every point on the plot, no NaN or infinity in a text, in bounded time.
void FuzzCurveChart(const std::uint8_t* data, std::size_t size);

// The bytes as the clipboard's text pasted into the form's sieve table (ParseLabTable): rows
// that all fit the form, or an error naming a line of the text.
void FuzzLabTable(const std::uint8_t* data, std::size_t size);

// The bytes split at line feeds into the form's field texts, Company to Dia(20): saved as a
// sample file and opened again, the form holds the same texts (or the save says why not).
void FuzzFormRoundTrip(const std::uint8_t* data, std::size_t size);

// The bytes as an AGS4 file, read into samples.
void FuzzAgs4(const std::uint8_t* data, std::size_t size);

// The first byte picks the format ('o': an .ods file's content.xml, else an .xlsx worksheet
// with a few shared strings and style 1 a percentage), the rest is the sheet's XML, read into cells
// and samples. Built where Qt Core is.
void FuzzSpreadsheetSheet(const std::uint8_t* data, std::size_t size);

} // namespace Kolvaro::Fuzz
