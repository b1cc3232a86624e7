// kolvaro-calc --report: every sample's PDF through the desktop program's report code.

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/OptionalCommand.h"
#include "cli/SampleRun.h"
#include "cli/report/ReportOptions.h"
#include "cli/report/ReportPlan.h"
#include "cli/report/SampleReports.h"

namespace Kolvaro {

namespace {

class ReportCommand final : public OptionalCommand {
public:
    // The report of the desktop program's File > Print, as a PDF per sample.
    void AddOptions(CLI::App& app) override {
        CLI::Option* path = ReportOption = app.add_option(
            "--report", Report.Path,
            "Write the report pages to this PDF; with several FILEs, an existing folder that "
            "gets FILE-name.pdf for each sample");
        path->type_name("PDF");
        app.add_option("--methods", Report.Methods,
                       "Methods to print: numbers 1..10 separated by commas, or all "
                       "(Uma, 9, only with a Uma factor: --uma-factor or the file's)")
            ->needs(path)
            ->type_name("LIST");
        const auto text = [&app, path](const char* name, std::optional<std::string>& field,
                                       const char* help) {
            app.add_option_function<std::string>(
                   name, [&field](const std::string& value) { field = value; }, help)
                ->needs(path)
                ->type_name("TEXT");
        };
        text("--company", Report.Company,
             "Company name on the report (default: the file's \"# Company:\")");
        text("--address", Report.Address,
             "Address on the report (default: the file's \"# Address:\")");
        text("--sample-id", Report.SampleID,
             "Sample ID on the report (default: the file's \"# Sample ID:\")");
        text("--sample-interval", Report.SampleInterval,
             "Sample interval on the report (default: the file's \"# Sample Interval:\")");
        text("--sample-date", Report.SampleDate,
             "Sample date on the report (default: the file's \"# Sample Date:\")");
        app.add_flag("--no-logo", Report.NoLogo, "Leave the logo off the report")->needs(path);
    }

    // Usage errors are found before any sample is read; whether Uma can be printed depends on
    // each sample's factor, which its file may give, and is checked per sample.
    std::optional<int> Run(const CliOptions& options) override {
        if (ReportOption->count() == 0)
            return std::nullopt;
        if (Report.Path.empty()) {
            std::cerr << "kolvaro-calc: " << EmptyReportPathText << '\n';
            return ExitCode::UsageOrRead;
        }
        const bool umaFactorPossible = !options.UmaFactor || !options.UmaFactor->empty();
        const MethodChoice methods = ParseMethodList(Report.Methods, umaFactorPossible);
        const ReportPaths paths = PlanReportPaths(Report.Path, options.Files);
        const std::string& usageError = methods.Error.empty() ? paths.Error : methods.Error;
        if (!usageError.empty()) {
            std::cerr << "kolvaro-calc: " << usageError << '\n';
            return ExitCode::UsageOrRead;
        }
        SampleReports reports(Report, paths.Pdf);
        return ProcessSamples(options, std::cout, std::cerr,
                              [&reports](std::size_t index, const SampleOutcome& sample) {
                                  std::cout.flush();
                                  return reports.Write(index, sample, std::cerr);
                              });
    }

private:
    ReportOptions Report; // --report and its texts
    CLI::Option* ReportOption = nullptr;
};

} // namespace

std::unique_ptr<OptionalCommand> MakeReportCommand() {
    return std::make_unique<ReportCommand>();
}

} // namespace Kolvaro
