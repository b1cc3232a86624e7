#pragma once
// The Print command's report: one page per ticked method, in method order.

#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/PrintingSurface.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

namespace Kolvaro {

inline const std::string NoMethodsText = "No methods selected to print !";

// True when at least one of PrintChk(1..10) is ticked.
bool AnyPrintChecked(const ReportInput& input);
// The error box of a Print with no box ticked.
void ShowNoMethodsError(CalcState& state, CalcWindow& window);

// With no box ticked, shows "No methods selected to print !" with ShowErrorBox and touches
// the surface not at all. Otherwise prints one page per ticked method (the common page, the
// K line, the method's formula sheet, its compaction factor or the measured-porosity note)
// and ends the document. Reads K of each method from state; sets state.SavedReportY.
// Returns whether a document was printed.
bool PrintReport(PrintingSurface& surface, CalcState& state, const ReportInput& input,
                 const ReportLocale& locale, CalcWindow& window);

} // namespace Kolvaro
