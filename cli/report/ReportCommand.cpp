// kolvaro-calc --report and --print: every sample's report pages as a PDF and as a print job,
// through the desktop program's report code.

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/OptionalCommand.h"
#include "cli/SampleRun.h"
#include "cli/report/CombinedCommand.h"
#include "cli/report/OffscreenQt.h"
#include "cli/report/OutputNames.h"
#include "cli/report/ReportOptions.h"
#include "cli/report/ReportPlan.h"
#include "cli/report/SamplePrints.h"
#include "cli/report/SampleReports.h"
#include "results/PrintableText.h"

namespace Kolvaro {

namespace {

class ReportCommand final : public OptionalCommand {
public:
    // The report of the desktop program's File > Print, as a PDF per sample, as a print job
    // per sample, or both.
    void AddOptions(CLI::App& app) override {
        ReportOption = app.add_option("--report", Report.Path,
                                      "Write the report pages to this PDF; with several FILEs, "
                                      "an existing folder that gets FILE-name.pdf for each sample")
                           ->type_name("PDF");
        CLI::Option* print = app.add_flag(
            "--print", Report.Print,
            "Print each sample's report pages on the default printer, one job per sample");
        app.add_option("--printer", Report.Printer, "Print on this printer instead of the default")
            ->needs(print)
            ->type_name("NAME");
        MethodsOption =
            app.add_option("--methods", Report.Methods,
                           "Methods to print: numbers 1..10 separated by commas, or all "
                           "(Uma, 9, only with a Uma factor: --uma-factor or the file's)")
                ->type_name("LIST");
        const auto text = [&app](const char* name, std::optional<std::string>& field,
                                 const char* help) {
            app.add_option_function<std::string>(
                   name, [&field](const std::string& value) { field = value; }, help)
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
        app.add_flag("--no-logo", Report.NoLogo, "Leave the logo off the report");
    }

    // Usage errors, the printer among them, are found before any sample is read; whether Uma
    // can be printed depends on each sample's factor, which its file may give, and is checked
    // per sample.
    std::optional<int> Run(const CliOptions& options) override {
        const bool report = ReportOption->count() > 0;
        if (!report && !Report.Print) {
            // The form texts serve the summary too, which checks them.
            if (MethodsOption->count() > 0)
                return UsageError("--methods requires --report or --print");
            return std::nullopt;
        }
        if (report && Report.Path.empty())
            return UsageError(EmptyReportPathText);
        // Without a --uma-factor each file's own may make Uma's K available.
        const bool umaPossible = !options.UmaFactor || UmaAvailable(WithOptions({}, options).Input);
        const MethodChoice methods = ParseMethodList(Report.Methods, umaPossible);
        if (!methods.Error.empty())
            return UsageError(methods.Error);
        std::vector<SampleInput> inputs;
        const std::vector<std::string> stems = PlannedStems(options, inputs);
        ReportPaths paths;
        if (report) {
            paths = PlanReportPaths(Report.Path, options.Files, stems);
            if (!paths.Error.empty())
                return UsageError(paths.Error);
        }
        std::optional<PrinterQueue> printer;
        if (Report.Print) {
            printer = FindPrinterQueue(Report.Printer);
            if (!printer)
                return UsageError(Report.Printer.empty() ? NoPrinterText()
                                                         : UnknownPrinterText(Report.Printer));
        }
        if (inputs.empty())
            inputs = ReadSampleInputs(options);
        const std::unique_ptr<QGuiApplication> qt = StartOffscreenQt();
        std::optional<SampleReports> reports;
        if (report)
            reports.emplace(Report, paths.Pdf);
        std::optional<SamplePrints> prints;
        if (printer)
            prints.emplace(Report, *printer);
        return ProcessSamples(inputs, options, std::cout, std::cerr,
                              [&](std::size_t index, const SampleOutcome& sample) {
                                  std::cout.flush();
                                  bool done = true;
                                  if (reports)
                                      done = reports->Write(index, sample, std::cerr) && done;
                                  if (prints)
                                      done = prints->Print(sample, std::cerr, !reports) && done;
                                  return done;
                              });
    }

private:
    static int UsageError(const std::string& text) {
        WriteErrorLine(std::cerr, text);
        return ExitCode::UsageOrRead;
    }

    ReportOptions Report; // --report, --print and the report texts
    CLI::Option* ReportOption = nullptr;
    CLI::Option* MethodsOption = nullptr;
};

} // namespace

std::unique_ptr<OptionalCommand> MakeReportCommand() {
    return CombineCommands(std::make_unique<ReportCommand>(), MakeFigureCommand());
}

} // namespace Kolvaro
