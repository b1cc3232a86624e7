#pragma once
// The one-page summary: the report's sample block, the grain-size curve, the ten methods with
// their stated ranges checked, and the spread of K over the methods within range.

#include "calc/CalcState.h"
#include "report/PrintingSurface.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"
#include "report/summary/SummaryCanvas.h"

namespace Kolvaro {

inline const std::string SummaryTitle = "GRAIN-SIZE CURVE AND CONDUCTIVITY SUMMARY";

// Draws the whole page and ends the document. Reads the last successful run from state and
// what it found from input.Run: whether the porosity was measured, the range verdicts, and
// Uma's K, which shows as "N/A" without a Uma compaction factor, as on the results panel. The
// canvas must draw on the same page as the surface.
void PrintSummaryPage(PrintingSurface& surface, SummaryCanvas& canvas, const CalcState& state,
                      const ReportInput& input, const ReportLocale& locale);

} // namespace Kolvaro
