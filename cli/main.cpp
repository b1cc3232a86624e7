// kolvaro-calc: the calculation of the desktop program for sample files, for lab scripts.

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "CliOptions.h"
#include "SampleRun.h"
#ifdef KOLVARO_CALC_REPORTS
#include "ReportPlan.h"
#include "SampleReports.h"
#endif

namespace {

#ifdef KOLVARO_CALC_REPORTS
// With --report: every sample's PDF through the desktop program's report code. Usage errors
// are found before any sample is read.
int ProcessWithReports(const Kolvaro::CliOptions& options) {
    using namespace Kolvaro;
    const MethodChoice methods =
        ParseMethodList(options.Report.Methods, !options.UmaFactor.empty());
    const ReportPaths paths = PlanReportPaths(options.Report.Path, options.Files);
    const std::string& usageError = methods.Error.empty() ? paths.Error : methods.Error;
    if (!usageError.empty()) {
        std::cerr << "kolvaro-calc: " << usageError << '\n';
        return ExitCode::UsageOrRead;
    }
    SampleReports reports(MakeReportInput(options.Report, methods, options.Porosity,
                                          options.HazenFactor, options.UmaFactor),
                          paths.Pdf);
    return ProcessSamples(options, std::cout, std::cerr,
                          [&reports](std::size_t index, const SampleOutcome& sample) {
                              std::cout.flush();
                              return reports.Write(index, sample, std::cerr);
                          });
}
#endif

int Process(const Kolvaro::CliOptions& options) {
#ifdef KOLVARO_CALC_REPORTS
    if (!options.Report.Path.empty())
        return ProcessWithReports(options);
#endif
    return Kolvaro::ProcessSamples(options, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    Kolvaro::CliOptions options;
    const auto app = Kolvaro::BuildCliApp(options);
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        return Kolvaro::ReportParseOutcome(*app, outcome);
    }
    try {
        return Process(options);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "kolvaro-calc: " << error.what() << '\n';
        return Kolvaro::ExitCode::UsageOrRead;
    }
}
