#include "cli/report/SampleReports.h"

#include <QString>

#include <ostream>

#include "calc/SilentCalcWindow.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/PdfReport.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

SampleReports::SampleReports(ReportOptions options, std::vector<std::string> pdfPaths)
    : Options(std::move(options)), PdfPaths(std::move(pdfPaths)) {}

bool SampleReports::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string& pdf = PdfPaths.at(index);
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        err << "kolvaro-calc: " << file << ": no report, the calculation failed\n";
        return true;
    }
    const SampleReport report = MakeSampleReport(Options, sample);
    if (!report.Error.empty()) {
        err << "kolvaro-calc: " << file << ": no report, " << report.Error << '\n';
        return false;
    }
    CalcState state = sample.State;
    SilentCalcWindow window;
    const QString path = QString::fromStdString(pdf);
    std::string cause;
    if (PrintReportToPdf(path, state, report.Input, SystemReportLocale(), window, &cause) ==
        PdfOutcome::Written)
        return true;
    err << "kolvaro-calc: " << PdfWriteFailedText(path, cause) << '\n';
    return false;
}

} // namespace Kolvaro
