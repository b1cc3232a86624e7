#pragma once
// What every reader of lab files promises of the samples it gives, checked by the AGS4 and
// spreadsheet fuzz harnesses.

#include "import/ImportedSamples.h"

namespace Kolvaro::Fuzz {

// Aborts, naming the broken property on standard error, unless samples is either an error
// with no samples or samples that each have a name, at most MaxSieveRows rows, rows whose
// texts are empty or finite numbers, and that a sample file keeps exactly.
void CheckImportedSamples(const ImportedSamples& samples);

} // namespace Kolvaro::Fuzz
