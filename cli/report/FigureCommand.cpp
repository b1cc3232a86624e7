// kolvaro-calc --plot and --summary: the grain-size curve as a picture and the
// summary as a PDF, per sample, through the desktop program's drawing code.

#include <QGuiApplication>

#include <cctype>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "chart/BandScheme.h"
#include "cli/report/CombinedCommand.h"
#include "cli/report/FigurePlan.h"
#include "cli/report/OffscreenQt.h"
#include "cli/report/OutputNames.h"
#include "cli/report/ReportPlan.h"
#include "cli/report/SampleFigures.h"
#include "results/PrintableText.h"
#include "wholefile/FileIdentity.h"

namespace Kolvaro {

namespace {

// The report's form texts, which the summary page prints too.
const char* const FormTextOptions[] = {"--company",         "--address",     "--sample-id",
                                       "--sample-interval", "--sample-date", "--no-logo"};

std::string Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

class FigureCommand final : public OptionalCommand {
public:
    void AddOptions(CLI::App& app) override {
        App = &app;
        CLI::Option* plot = app.add_option(
            "--plot", Plot,
            "Write the grain-size curve to OUT: PNG, SVG or PDF by its extension; with several "
            "FILEs, an existing folder that gets FILE-name.png (see --plot-format)");
        plot->type_name("OUT");
        app.add_option("--plot-format", PlotFormat,
                       "Format of the curves written into a --plot folder: png, svg or pdf")
            ->check(CLI::IsMember({"png", "svg", "pdf"}))
            ->needs(plot)
            ->type_name("FORMAT");
        app.add_option("--bands", Bands,
                       "Class limits drawn as bands behind the curve: form (the entry form's "
                       "classes, the default), iso (ISO 14688-1) or wentworth (Wentworth 1922)")
            ->check(CLI::IsMember({"form", "iso", "wentworth"}))
            ->needs(plot)
            ->type_name("SCHEME");
        CLI::Option* summary = app.add_option(
            "--summary", Summary,
            "Write the summary (curve, every method's range checked, the mean K; the further "
            "methods on a second page) to this PDF; with several FILEs, an existing folder that "
            "gets FILE-name.pdf");
        summary->type_name("PDF");
        app.add_option_function<std::string>(
               "--summary-unit",
               [this](const std::string& name) {
                   SummaryUnit = ParseConductivityUnit(name).value_or(SummaryUnit);
               },
               "Unit of the summary's second K column beside cm/s: m/d (default), m/s or ft/d")
            ->check(CLI::IsMember({"m/d", "m/s", "ft/d"}))
            ->needs(summary)
            ->type_name("UNIT");
        // The curve and the summary are written in a pass of their own.
        if (CLI::Option* report = app.get_option_no_throw("--report")) {
            plot->excludes(report);
            summary->excludes(report);
            // The form texts serve the summary as well as the report.
            for (const char* name : FormTextOptions)
                if (CLI::Option* text = app.get_option_no_throw(name)) {
                    text->remove_needs(report);
                    text->description(text->get_description() + " and the summary");
                }
        }
    }

    std::optional<int> Run(const CliOptions& options) override {
        // An empty name is a usage error, as for --report, never the option left out.
        for (const char* name : {"--plot", "--summary"})
            if (const CLI::Option* option = App->get_option_no_throw(name);
                option != nullptr && option->count() > 0 && option->as<std::string>().empty())
                return UsageError(std::string(name) + " needs a file or folder name");
        if (Summary.empty())
            for (const char* name : FormTextOptions)
                if (const CLI::Option* text = App->get_option_no_throw(name);
                    text != nullptr && text->count() > 0)
                    return UsageError(std::string(name) +
                                      " requires --report, --print or --summary");
        if (Plot.empty() && Summary.empty())
            return std::nullopt;

        std::vector<SampleInput> inputs;
        const std::vector<std::string> stems = PlannedStems(options, inputs);
        std::vector<std::string> plotPaths;
        if (!Plot.empty()) {
            const FigurePaths paths =
                PlanFigurePaths("--plot", Plot, options.Files, stems, PlotFormat);
            if (!paths.Error.empty())
                return UsageError(paths.Error);
            for (const std::string& path : paths.Files)
                if (const std::string extension = Extension(path);
                    extension != "png" && extension != "svg" && extension != "pdf")
                    return UsageError("--plot: " + path + " must end in .png, .svg or .pdf");
            plotPaths = paths.Files;
        }
        std::vector<std::string> summaryPaths;
        if (!Summary.empty()) {
            const FigurePaths paths =
                PlanFigurePaths("--summary", Summary, options.Files, stems, "pdf");
            if (!paths.Error.empty())
                return UsageError(paths.Error);
            summaryPaths = paths.Files;
        }
        // A curve written as PDF where the summary goes (one file, or --plot-format pdf into the
        // summary's folder) would be replaced by the summary without a word.
        for (const std::string& plot : plotPaths)
            for (const std::string& summary : summaryPaths)
                if (SameFile(plot, summary))
                    return UsageError("--plot and --summary would both write " + summary);

        ReportOptions texts;
        texts.Company = Text("--company");
        texts.Address = Text("--address");
        texts.SampleID = Text("--sample-id");
        texts.SampleInterval = Text("--sample-interval");
        texts.SampleDate = Text("--sample-date");
        const CLI::Option* noLogo = App->get_option_no_throw("--no-logo");
        texts.NoLogo = noLogo != nullptr && noLogo->count() > 0;
        texts.MeanOver = options.MeanOver;
        texts.SummaryUnit = SummaryUnit;
        if (inputs.empty())
            inputs = ReadSampleInputs(options);
        const std::unique_ptr<QGuiApplication> qt = StartOffscreenQt();
        SampleFigures figures(texts, plotPaths, summaryPaths,
                              Chart::BandSchemeByKey(Bands).value_or(Chart::BandSchemeId::Form));
        return ProcessSamples(inputs, options, std::cout, std::cerr,
                              [&figures](std::size_t index, const SampleOutcome& sample) {
                                  std::cout.flush();
                                  return figures.Write(index, sample, std::cerr);
                              });
    }

private:
    static int UsageError(const std::string& message) {
        WriteErrorLine(std::cerr, message);
        return ExitCode::UsageOrRead;
    }
    // A report text given on the command line; not given: the sample file's, if any.
    std::optional<std::string> Text(const char* name) const {
        const CLI::Option* option = App->get_option_no_throw(name);
        if (option == nullptr || option->count() == 0)
            return std::nullopt;
        return option->as<std::string>();
    }

    CLI::App* App = nullptr;
    std::string Plot;
    std::string PlotFormat = "png";
    std::string Bands = "form";
    std::string Summary;
    ConductivityUnit SummaryUnit = ConductivityUnit::MetresPerDay;
};

} // namespace

std::unique_ptr<OptionalCommand> MakeFigureCommand() {
    return std::make_unique<FigureCommand>();
}

} // namespace Kolvaro
