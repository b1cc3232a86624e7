#pragma once
// What a printed report or summary reads beside the record: the sample's texts as Print is
// chosen, what the run found, the ticked methods and the logo.

#include <array>
#include <string>

#include "calc/ConductivityUnits.h"
#include "calc/RangeSummary.h"
#include "calc/RunOutcome.h"
#include "calc/Sample.h"

namespace Kolvaro {

struct ReportInput {
    // The porosity and the factors are printed as typed; the report texts fill the sample block.
    Kolvaro::Sample Sample;
    // Whether the porosity was measured, the Hazen factor used and Uma's K available.
    RunFindings Run;
    std::array<bool, 11> PrintChk{}; // index 1..10 = method number; index 0 unused
    bool PrintLogo = true;
    // The methods the summary's headline mean is over.
    MeanSet MeanOver = MeanSet::Ten;
    // The summary's second K column beside cm/s.
    ConductivityUnit SummaryUnit = ConductivityUnit::MetresPerDay;
    // The summary's note on a sample read from masses retained (its total, and the pan's
    // diameter given or assumed); empty for a sample of % finer.
    std::string MassesNote = {};
};

// The one way a report's input is put together, for the window and kolvaro-calc alike.
inline ReportInput MakeReportInput(const Sample& sample, const RunOutcome& outcome,
                                   const std::array<bool, 11>& printChk, bool printLogo) {
    return {
        .Sample = sample, .Run = outcome.Findings, .PrintChk = printChk, .PrintLogo = printLogo};
}

} // namespace Kolvaro
