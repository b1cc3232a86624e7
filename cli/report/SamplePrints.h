#pragma once
// kolvaro-calc --print: each sample's report pages as one job on a print queue, through the
// same code as the desktop program's File > Print. Needs Qt started (StartOffscreenQt).

#include <iosfwd>
#include <string>

#include "cli/SampleRun.h"
#include "cli/report/ReportOptions.h"
#include "report/qt/PrinterQueue.h"

namespace Kolvaro {

// The usage errors of --print and --printer, named on standard error.
std::string NoPrinterText();                             // no default printer
std::string UnknownPrinterText(const std::string& name); // no printer of that name

class SamplePrints {
public:
    SamplePrints(ReportOptions options, PrinterQueue queue);

    // Prints the sample's report as one job titled "Kolvaro report: <file name>", with the
    // report texts and factors of its file where no option gives them. A failed calculation is
    // not printed (and named on err when sayFailedCalculation). A method list that the sample
    // cannot print (Uma without a factor), or a job that the queue did not take or took for a
    // stopped printer, is named on err and gives false.
    bool Print(const SampleOutcome& sample, std::ostream& err, bool sayFailedCalculation);

private:
    ReportOptions Options;
    PrinterQueue Queue;
};

} // namespace Kolvaro
