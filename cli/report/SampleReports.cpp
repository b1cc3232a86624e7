#include "cli/report/SampleReports.h"

#include <filesystem>
#include <ostream>

#include "calc/SilentCalcWindow.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/PdfReport.h"
#include "report/qt/SystemReportLocale.h"
#include "results/PrintableText.h"

namespace Kolvaro {

SampleReports::SampleReports(ReportOptions options, std::vector<std::string> pdfPaths)
    : Options(std::move(options)), PdfPaths(std::move(pdfPaths)) {}

bool SampleReports::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string& pdf = PdfPaths.at(index);
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        WriteErrorLine(err, file + ": no report, the calculation failed");
        return true;
    }
    const SampleReport report = MakeSampleReport(Options, sample);
    if (!report.Error.empty()) {
        WriteErrorLine(err, file + ": no report, " + report.Error);
        return false;
    }
    CalcState state = sample.State;
    SilentCalcWindow window;
    const std::filesystem::path path(pdf);
    std::string cause;
    if (PrintReportToPdf(path, state, report.Input, SystemReportLocale(), window, &cause) ==
        PdfOutcome::Written)
        return true;
    WriteErrorLine(err, PdfWriteFailedText(path, cause));
    return false;
}

} // namespace Kolvaro
