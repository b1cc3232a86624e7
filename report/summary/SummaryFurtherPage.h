#pragma once
// The summary's second page: the further methods from the literature in a table with the
// same columns as the ten's ("Further methods from the literature"), their own verdicts, what
// each formula's diameter is, how each meets the water, and which set the headline mean is
// over. The first page has no room left for it.

#include "calc/CalcState.h"
#include "report/PrintingSurface.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"
#include "report/summary/SummaryCanvas.h"

namespace Kolvaro {

inline const std::string FurtherMethodsTitle = "Further methods from the literature";

// Begins a new page and draws it: the sample block, the title, the table, its notes and the
// logo as on the first page. Does not end the document.
void PrintFurtherMethodsPage(PrintingSurface& surface, SummaryCanvas& canvas,
                             const CalcState& state, const ReportInput& input,
                             const ReportLocale& locale);

} // namespace Kolvaro
