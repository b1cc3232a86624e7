#pragma once
// The fuzz harnesses. Each aborts, naming the broken property on standard error, when an
// input breaks what the program promises; the fuzzers and the regression replay share them.

#include <cstddef>
#include <cstdint>

namespace Kolvaro::Fuzz {

// The bytes split at line feeds into the texts of a CalcInput, in this order: Percent(0),
// Dia(0), Percent(1), Dia(1), ... Dia(20), Porosity, CompactionHazen, CompactionUma.
void FuzzCalculation(const std::uint8_t* data, std::size_t size);

// The bytes as the text of a kolvaro-calc sample file, read and run through every writer.
void FuzzSampleFile(const std::uint8_t* data, std::size_t size);

// The bytes as an AGS4 file, read into samples.
void FuzzAgs4(const std::uint8_t* data, std::size_t size);

// The first byte picks the format ('o': an .ods file's content.xml, else an .xlsx worksheet
// with a few shared strings and style 1 a percentage), the rest is the sheet's XML, read into cells
// and samples. Built where Qt Core is.
void FuzzSpreadsheetSheet(const std::uint8_t* data, std::size_t size);

} // namespace Kolvaro::Fuzz
