#pragma once
// kolvaro-calc --print: each sample's report pages as one job on a print queue, through the
// same code as the desktop program's File > Print. Needs Qt started (StartOffscreenQt).

#include <iosfwd>
#include <string>

#include "cli/SampleRun.h"
#include "report/ReportInput.h"
#include "report/qt/PrinterQueue.h"

namespace Kolvaro {

// The usage errors of --print and --printer, named on standard error.
std::string NoPrinterText();                             // no default printer
std::string UnknownPrinterText(const std::string& name); // no printer of that name

class SamplePrints {
public:
    SamplePrints(ReportInput input, PrinterQueue queue);

    // Prints the sample's report as one job titled "Kolvaro report: <file name>". A failed
    // calculation is not printed (and named on err when sayFailedCalculation). A job that the
    // queue did not take, or took for a stopped printer, is named on err and gives false.
    bool Print(const SampleOutcome& sample, std::ostream& err, bool sayFailedCalculation);

private:
    ReportInput Input;
    PrinterQueue Queue;
};

} // namespace Kolvaro
