#include "CliOptions.h"

#include <map>

#include <CLI/CLI.hpp>

namespace Kolvaro {

#ifdef KOLVARO_CALC_REPORTS
namespace {

// The report of the desktop program's File > Print, as a PDF per sample.
void AddReportOptions(CLI::App& app, ReportOptions& report) {
    CLI::Option* path = app.add_option(
        "--report", report.Path,
        "Write the report pages to this PDF; with several FILEs, an existing folder that "
        "gets FILE-name.pdf for each sample");
    path->type_name("PDF");
    app.add_option("--methods", report.Methods,
                   "Methods to print: numbers 1..10 separated by commas, or all "
                   "(Uma, 9, only with --uma-factor)")
        ->needs(path)
        ->type_name("LIST");
    app.add_option("--company", report.Company, "Company name on the report")->needs(path);
    app.add_option("--address", report.Address, "Address on the report")->needs(path);
    app.add_option("--sample-id", report.SampleID, "Sample ID on the report")->needs(path);
    app.add_option("--sample-interval", report.SampleInterval, "Sample interval on the report")
        ->needs(path);
    app.add_option("--sample-date", report.SampleDate, "Sample date on the report")->needs(path);
    app.add_flag("--no-logo", report.NoLogo, "Leave the logo off the report")->needs(path);
}

} // namespace
#endif

std::unique_ptr<CLI::App> BuildCliApp(CliOptions& options) {
    auto app = std::make_unique<CLI::App>(
        "Estimates the hydraulic conductivity K (cm/s) of sieve-analysis samples by ten "
        "methods.\nEach FILE holds one sample: one row per line, \"% Finer\" then "
        "\"Grain Dia. (mm)\".",
        "kolvaro-calc");
    app->set_version_flag("--version", "kolvaro-calc " KOLVARO_VERSION);
    app->add_option("FILE", options.Files, "Sample files; - or none reads standard input");
    app->add_option("--porosity", options.Porosity,
                    "Measured porosity, a fraction below 1 (default: estimated)");
    app->add_option("--hazen-factor", options.HazenFactor, "Compaction factor of Hazen's method");
    app->add_option("--uma-factor", options.UmaFactor, "Compaction factor of Uma's method");
    static const std::map<std::string, OutputFormat> formats{
        {"text", OutputFormat::Text}, {"json", OutputFormat::Json}, {"csv", OutputFormat::Csv}};
    app->add_option_function<std::string>(
           "--format", [&options](const std::string& name) { options.Format = formats.at(name); },
           "Output format: text (default), json (one line per FILE) or csv")
        ->check(CLI::IsMember({"text", "json", "csv"}))
        ->type_name("FORMAT");
#ifdef KOLVARO_CALC_REPORTS
    AddReportOptions(*app, options.Report);
#endif
    return app;
}

int ReportParseOutcome(CLI::App& app, const CLI::ParseError& outcome) {
    const int code = app.exit(outcome);
    return code == 0 ? ExitCode::Ok : ExitCode::UsageOrRead;
}

} // namespace Kolvaro
