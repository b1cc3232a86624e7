// kolvaro-calc --report: every sample's PDF through the desktop program's report code.

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/OptionalCommand.h"
#include "cli/SampleRun.h"
#include "cli/report/CombinedCommand.h"
#include "cli/report/ReportOptions.h"
#include "cli/report/ReportPlan.h"
#include "cli/report/SampleReports.h"

namespace Kolvaro {

namespace {

class ReportCommand final : public OptionalCommand {
public:
    // The report of the desktop program's File > Print, as a PDF per sample.
    void AddOptions(CLI::App& app) override {
        CLI::Option* path = app.add_option(
            "--report", Report.Path,
            "Write the report pages to this PDF; with several FILEs, an existing folder that "
            "gets FILE-name.pdf for each sample");
        path->type_name("PDF");
        app.add_option("--methods", Report.Methods,
                       "Methods to print: numbers 1..10 separated by commas, or all "
                       "(Uma, 9, only with --uma-factor)")
            ->needs(path)
            ->type_name("LIST");
        app.add_option("--company", Report.Company, "Company name on the report")->needs(path);
        app.add_option("--address", Report.Address, "Address on the report")->needs(path);
        app.add_option("--sample-id", Report.SampleID, "Sample ID on the report")->needs(path);
        app.add_option("--sample-interval", Report.SampleInterval, "Sample interval on the report")
            ->needs(path);
        app.add_option("--sample-date", Report.SampleDate, "Sample date on the report")
            ->needs(path);
        app.add_flag("--no-logo", Report.NoLogo, "Leave the logo off the report")->needs(path);
    }

    // Usage errors are found before any sample is read.
    std::optional<int> Run(const CliOptions& options) override {
        if (Report.Path.empty())
            return std::nullopt;
        const MethodChoice methods = ParseMethodList(Report.Methods, !options.UmaFactor.empty());
        const ReportPaths paths = PlanReportPaths(Report.Path, options.Files);
        const std::string& usageError = methods.Error.empty() ? paths.Error : methods.Error;
        if (!usageError.empty()) {
            std::cerr << "kolvaro-calc: " << usageError << '\n';
            return ExitCode::UsageOrRead;
        }
        SampleReports reports(MakeReportInput(Report, methods, options.Porosity,
                                              options.HazenFactor, options.UmaFactor),
                              paths.Pdf);
        return ProcessSamples(options, std::cout, std::cerr,
                              [&reports](std::size_t index, const SampleOutcome& sample) {
                                  std::cout.flush();
                                  return reports.Write(index, sample, std::cerr);
                              });
    }

private:
    ReportOptions Report; // --report and its texts; Path empty: no report
};

} // namespace

std::unique_ptr<OptionalCommand> MakeReportCommand() {
    return CombineCommands(std::make_unique<ReportCommand>(), MakeFigureCommand());
}

} // namespace Kolvaro
