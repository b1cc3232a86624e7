#pragma once
// kolvaro-calc's curve pictures and summary pages, one file each per sample. Starts Qt
// (offscreen unless QT_QPA_PLATFORM says otherwise) only when made.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/SampleRun.h"
#include "report/ReportInput.h"

class QGuiApplication;

namespace Kolvaro {

class SampleFigures {
public:
    // An empty list leaves that kind out; otherwise one path per sample file.
    SampleFigures(ReportInput input, std::vector<std::string> plotPaths,
                  std::vector<std::string> summaryPaths);
    ~SampleFigures();

    // Writes the index-th sample's curve and summary. A failed calculation gets neither; a file
    // that cannot be written is named on err and gives false.
    bool Write(std::size_t index, const SampleOutcome& sample, std::ostream& err);

private:
    ReportInput Input;
    std::vector<std::string> PlotPaths;
    std::vector<std::string> SummaryPaths;
    std::unique_ptr<QGuiApplication> App;
};

} // namespace Kolvaro
