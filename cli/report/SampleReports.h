#pragma once
// kolvaro-calc's PDF reports: the same pages as the desktop program's File > Print, one PDF
// per sample. Starts Qt (offscreen unless QT_QPA_PLATFORM says otherwise) only when made.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/SampleRun.h"
#include "cli/report/ReportOptions.h"

namespace Kolvaro {

class SampleReports {
public:
    SampleReports(ReportOptions options, std::vector<std::string> pdfPaths);

    // Writes the report of the index-th sample file, with the report texts and factors of its
    // file where no option gives them. A failed calculation gets no report; a method list
    // that the sample cannot print (Uma without a factor) or a PDF that cannot be written is
    // named on err and gives false.
    bool Write(std::size_t index, const SampleOutcome& sample, std::ostream& err);

private:
    ReportOptions Options;
    std::vector<std::string> PdfPaths;
};

} // namespace Kolvaro
