#include "cli/CliOptions.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "calc/NumberText.h"
#include "calc/WaterTemperatureText.h"
#include "results/PrintableText.h"

namespace Kolvaro {

std::unique_ptr<CLI::App> BuildCliApp(CliOptions& options) {
    auto app = std::make_unique<CLI::App>(
        "Estimates the hydraulic conductivity K (cm/s) of sieve-analysis samples by ten "
        "methods.\nEach FILE holds one sample: one row per line, \"% Finer\" then "
        "\"Grain Dia. (mm)\",\nafter optional field lines such as \"# Measured Porosity: "
        "0.35\" (the captions of the\nwindow's fields); an option given here overrides the "
        "file's field.",
        "kolvaro-calc");
    app->set_version_flag("--version", "kolvaro-calc " KOLVARO_VERSION);
    app->add_option("FILE", options.Files, "Sample files; - or none reads standard input");
    const auto text = [&app](const char* name, std::optional<std::string>& field,
                             const char* help) {
        app->add_option_function<std::string>(
               name, [&field](const std::string& value) { field = value; }, help)
            ->type_name("TEXT");
    };
    text("--porosity", options.Porosity,
         "Measured porosity, a fraction below 1 (default: the file's \"# Measured Porosity:\", "
         "else estimated)");
    text("--hazen-factor", options.HazenFactor,
         "Compaction factor of Hazen's method (default: the file's \"# Compaction (Hazen):\")");
    text("--uma-factor", options.UmaFactor,
         "Compaction factor of Uma's method (default: the file's \"# Compaction (Uma):\")");
    app->add_option_function<std::string>(
           "--temperature", [&options](const std::string& value) { options.Temperature = value; },
           "Water temperature, degrees C, 0 < T <= 100: K for the viscosity of water at T "
           "(default: the file's \"# Water Temperature (°C):\", else the fixed 1.14 mm²/s)")
        ->check([](const std::string& value) { return WaterTemperatureProblem(value); }, "")
        ->type_name("T");
    app->add_option_function<std::string>(
           "--unit",
           [&options](const std::string& name) {
               options.Unit = ParseConductivityUnit(name).value_or(options.Unit);
           },
           "Unit of K in the text and CSV output: " + ConductivityUnitChoices() +
               " (default cm/s; JSON is always in cm/s)")
        ->check(
            [](const std::string& name) {
                return ParseConductivityUnit(name)
                           ? std::string()
                           : "the unit must be one of " + ConductivityUnitChoices() + ", not \"" +
                                 name + "\"";
            },
            "")
        ->type_name("UNIT");
    static const std::map<std::string, OutputFormat> formats{
        {"text", OutputFormat::Text}, {"json", OutputFormat::Json}, {"csv", OutputFormat::Csv}};
    app->add_option_function<std::string>(
           "--format", [&options](const std::string& name) { options.Format = formats.at(name); },
           "Output format: text (default), json (one line per FILE) or csv")
        ->check(CLI::IsMember({"text", "json", "csv"}))
        ->type_name("FORMAT");
    static const std::map<std::string, MeanSet> meanSets{{"ten", MeanSet::Ten},
                                                         {"all", MeanSet::All}};
    app->add_option_function<std::string>(
           "--mean-over",
           [&options](const std::string& name) { options.MeanOver = meanSets.at(name); },
           "Methods the headline mean K is over: ten (default), the form's, or all, the ten "
           "and the further methods from the literature, each counted when the sample lies "
           "within its stated range")
        ->check(CLI::IsMember({"ten", "all"}))
        ->type_name("SET");
    app->add_option("--sheet", options.Sheet,
                    "Sheet of the spreadsheet FILEs (.xlsx, .ods) to read (default: the first)")
        ->type_name("NAME");
    app->add_option_function<std::string>(
           "--pan-diameter",
           [&options](const std::string& text) {
               const std::optional<double> value = ParseWholeDecimal(text);
               if (!value || !(*value > 0.0))
                   throw CLI::ValidationError("--pan-diameter",
                                              "\"" + text + "\" is not a diameter above 0 mm");
               options.PanDiameter = value;
           },
           "Diameter (mm) of the pan's 0 % row in a sample file or spreadsheet of masses "
           "retained (default: the file's \"# Pan Diameter (mm):\", else half the finest sieve)")
        ->type_name("MM");
    return app;
}

int ReportParseOutcome(CLI::App& app, const CLI::ParseError& outcome) {
    // The help and the version go to standard output as they are; an error names what was
    // typed, which is escaped as every other text from outside.
    std::ostringstream err;
    const int code = app.exit(outcome, std::cout, err);
    const std::string text = err.str();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::cerr << PrintableName(std::string_view(text).substr(start, end - start)) << '\n';
        start = end + 1;
    }
    return code == 0 ? ExitCode::Ok : ExitCode::UsageOrRead;
}

} // namespace Kolvaro
