#pragma once
// The particle-size samples of an AGS4 file: its GRAT group, one sample per sample key.

#include <string_view>

#include "import/Ags4Text.h"
#include "import/ImportedSamples.h"

namespace Kolvaro {

// Each distinct key (LOCA_ID, SAMP_TOP, SAMP_REF, SAMP_TYPE, SAMP_ID, SPEC_REF, SPEC_DPTH) of
// the GRAT group is one sample, in the order of its first record, named "LOCA_ID SAMP_TOP
// SAMP_TYPE SAMP_REF" and SPEC_REF when present (empty parts left out; keys that differ only
// in SAMP_ID or SPEC_DPTH add those, then a count). Its rows are
// GRAT_PERP (% Finer) and GRAT_SIZE (mm) as the file writes them, finest size first.
//
// Report texts: Company the project's client (PROJ_CLNT); Address the location, LOCA_ID and
// the project's location (PROJ_LOC); Sample ID the sample's SAMP_ID, else its name; Sample
// Interval SAMP_TOP to SAMP_BASE of the matching SAMP record ("1.00–1.50 m"), or SAMP_TOP alone;
// Sample Date the date part of SAMP_DTIM.
//
// Refuses a file without a GRAT group, a GRAT group without LOCA_ID, GRAT_SIZE or GRAT_PERP
// or without records, a record with an empty LOCA_ID,
// a unit of GRAT_SIZE other than mm or of GRAT_PERP other than % (a blank unit is the
// standard's), and a size or percentage that is not a number; messages name the line.
ImportedSamples SamplesOfAgs4(const Ags4File& file);

// ParseAgs4, then SamplesOfAgs4.
ImportedSamples ReadAgs4Samples(std::string_view text);

} // namespace Kolvaro
