#include "cli/CliOptions.h"

#include <map>

#include <CLI/CLI.hpp>

namespace Kolvaro {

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
    return app;
}

int ReportParseOutcome(CLI::App& app, const CLI::ParseError& outcome) {
    const int code = app.exit(outcome);
    return code == 0 ? ExitCode::Ok : ExitCode::UsageOrRead;
}

} // namespace Kolvaro
