#include "cli/report/SamplePrints.h"

#include <filesystem>
#include <ostream>

#include "calc/SilentCalcWindow.h"
#include "cli/report/ReportPlan.h"
#include "report/qt/PrinterJob.h"
#include "report/qt/SystemReportLocale.h"
#include "results/PrintableText.h"

namespace Kolvaro {

std::string NoPrinterText() {
    return "--print: no printer is available";
}

std::string UnknownPrinterText(const std::string& name) {
    return "--printer: there is no printer " + name;
}

SamplePrints::SamplePrints(ReportOptions options, PrinterQueue queue)
    : Options(std::move(options)), Queue(std::move(queue)) {}

bool SamplePrints::Print(const SampleOutcome& sample, std::ostream& err,
                         bool sayFailedCalculation) {
    const bool standardInput = sample.File == "-";
    const std::string file = standardInput ? "standard input" : sample.File;
    if (sample.Error) {
        if (sayFailedCalculation)
            WriteErrorLine(err, file + ": not printed, the calculation failed");
        return true;
    }
    const SampleReport report = MakeSampleReport(Options, sample);
    if (!report.Error.empty()) {
        WriteErrorLine(err, file + ": not printed, " + report.Error);
        return false;
    }
    CalcState state = sample.State;
    SilentCalcWindow window;
    const std::string title =
        "Kolvaro report: " +
        (standardInput ? file : std::filesystem::path(sample.File).filename().string());
    const PrinterJob job =
        PrintReportOnPrinter(Queue, title, state, report.Input, SystemReportLocale(), window);
    if (job.Status == PrinterJobStatus::Sent)
        return true;
    WriteErrorLine(err, file + ": " + PrinterJobText(Queue.Name, job));
    return false;
}

} // namespace Kolvaro
