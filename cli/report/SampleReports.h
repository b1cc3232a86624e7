#pragma once
// kolvaro-calc's PDF reports: the same pages as the desktop program's File > Print, one PDF
// per sample. Needs Qt started (StartOffscreenQt).

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/SampleRun.h"
#include "report/ReportInput.h"

namespace Kolvaro {

class SampleReports {
public:
    SampleReports(ReportInput input, std::vector<std::string> pdfPaths);

    // Writes the report of the index-th sample file. A failed calculation gets no report; a
    // PDF that cannot be written is named on err and gives false.
    bool Write(std::size_t index, const SampleOutcome& sample, std::ostream& err);

private:
    ReportInput Input;
    std::vector<std::string> PdfPaths;
};

} // namespace Kolvaro
