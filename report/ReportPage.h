#pragma once
// The part of a report page that is the same for every method.

#include "calc/CalcState.h"

#include "report/PrintingSurface.h"
#include "report/ReportInput.h"
#include "report/ReportLocale.h"

namespace Kolvaro {

// Draws the date, the company and sample block, the title, the sieve table, the size
// distribution and (when PrintLogo) the logo on the surface's current page, from the curve
// and fractions of the last calculation. Sets state.SavedReportY (inches) to the line below
// the size-distribution table. Leaves the font at "Times New Roman" 12, no bold, italic or
// underline.
void PrintSamplePage(PrintingSurface& surface, CalcState& state, const ReportInput& input,
                     const ReportLocale& locale);

// The date, the company and the sample block of a report page, from y = 0.5 in, in the
// surface's current font ("Times New Roman" 12 expected); other pages begin with it too.
void PrintSampleBlock(PrintingSurface& surface, const ReportInput& input,
                      const ReportLocale& locale);

// The text whose width places a report diameter: its integer digits, the decimal separator
// and the first decimal of the diameter's two-decimal form ("0.2" for 0.25, "7.0" for 7).
std::string DiameterAlignmentText(double diameter, char separator);

} // namespace Kolvaro
