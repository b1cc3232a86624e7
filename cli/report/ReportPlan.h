#pragma once
// What kolvaro-calc's report options ask for: the methods to print and where each sample's
// PDF goes. Plain C++; the writing itself is in SampleReports.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/Sample.h"
#include "cli/SampleRun.h"
#include "cli/report/ReportOptions.h"
#include "report/ReportInput.h"
#include "samplefile/SampleFile.h"

namespace Kolvaro {

struct MethodChoice {
    std::array<bool, 11> PrintChk{}; // index 1..10
    std::string Error;               // empty when the list reads
};

// Reads a --methods list: method numbers 1..10 separated by commas, or "all". As in the
// window, Uma (9) can be ticked only while its K is available: "all" leaves it out otherwise,
// a 9 in the list is an error. An empty choice is "No methods selected to print !".
MethodChoice ParseMethodList(const std::string& list, bool umaAvailable);

// The usage error of a --report given with an empty name.
inline const std::string EmptyReportPathText = "--report needs a file or folder name";

// The PDF path of each sample file, or a usage error. One file (or standard input): Path is
// the PDF, unless it names an existing folder. Several files: Path must be an existing folder
// and each sample goes to FOLDER/<file name without its extension>.pdf. A PDF that is one of
// the sample files (the same file by device and inode, however it is spelled or linked,
// standard input included) is refused, so no input is ever overwritten.
struct ReportPaths {
    std::vector<std::string> Pdf; // one per file, in order
    std::string Error;
};
ReportPaths PlanReportPaths(const std::string& path, const std::vector<std::string>& files);
// The same for the samples that the files hold, one stem (OutputStems) per sample: a lab
// file's samples each get FOLDER/<file name without its extension>-<sample name>.pdf.
ReportPaths PlanReportPaths(const std::string& path, const std::vector<std::string>& files,
                            const std::vector<std::string>& stems);

// The sample with the options' report texts in place of its own where given.
Sample WithReportTexts(Sample sample, const ReportOptions& options);

// The report of one calculated sample, for a PDF, a print job or the summary alike: its
// sample with the options' report texts (WithReportTexts), what its run found, the methods of
// the options (Uma only when its K is available) and the logo unless --no-logo. Error names
// why the sample cannot print those methods; Input is then left empty.
struct SampleReport {
    ReportInput Input;
    std::string Error;
};
SampleReport MakeSampleReport(const ReportOptions& options, const SampleOutcome& sample);
// The same for the summary, which prints no method pages.
ReportInput MakeSummaryInput(const ReportOptions& options, const SampleOutcome& sample);

} // namespace Kolvaro
