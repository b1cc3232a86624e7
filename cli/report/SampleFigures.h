#pragma once
// kolvaro-calc's curve pictures and summary pages, one file each per sample. Needs Qt started
// (StartOffscreenQt).

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "chart/BandScheme.h"
#include "cli/SampleRun.h"
#include "cli/report/ReportOptions.h"

namespace Kolvaro {

class SampleFigures {
public:
    // An empty list leaves that kind out; otherwise one path per sample file. The summary takes
    // the report texts of texts where given, else those of the sample's file. bands: the class
    // limits of the curve pictures (the summary's curve keeps the form's).
    SampleFigures(ReportOptions texts, std::vector<std::string> plotPaths,
                  std::vector<std::string> summaryPaths,
                  Chart::BandSchemeId bands = Chart::BandSchemeId::Form);

    // Writes the index-th sample's curve and summary. A failed calculation gets neither; a file
    // that cannot be written is named on err and gives false.
    bool Write(std::size_t index, const SampleOutcome& sample, std::ostream& err);

private:
    ReportOptions Texts;
    std::vector<std::string> PlotPaths;
    std::vector<std::string> SummaryPaths;
    Chart::BandSchemeId Bands;
};

} // namespace Kolvaro
