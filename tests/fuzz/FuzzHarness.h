#pragma once
// The two fuzz harnesses. Each aborts, naming the broken property on standard error, when an
// input breaks what the program promises; the fuzzers and the regression replay share them.

#include <cstddef>
#include <cstdint>

namespace Kolvaro::Fuzz {

// The bytes split at line feeds into the texts of a CalcInput, in this order: Percent(0),
// Dia(0), Percent(1), Dia(1), ... Dia(20), Porosity, CompactionHazen, CompactionUma.
void FuzzCalculation(const std::uint8_t* data, std::size_t size);

// The bytes as the text of a kolvaro-calc sample file, read and run through every writer.
void FuzzSampleFile(const std::uint8_t* data, std::size_t size);

} // namespace Kolvaro::Fuzz
