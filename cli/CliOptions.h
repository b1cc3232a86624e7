#pragma once
// The command line of kolvaro-calc: its options and the CLI11 app that fills them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/ConductivityUnits.h"
#include "calc/RangeSummary.h"

namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace Kolvaro {

enum class OutputFormat { Text, Json, Csv };

// Exit codes of the program.
namespace ExitCode {
inline constexpr int Ok = 0;
inline constexpr int CalculationFailed = 1; // at least one sample failed its calculation
inline constexpr int UsageOrRead = 2;       // bad command line, or a file that cannot be read
} // namespace ExitCode

struct CliOptions {
    std::vector<std::string> Files; // "-" or none: standard input
    // Entry-form texts applied to every sample in place of the file's field lines; not given:
    // the file's text, which is empty as on the form when the file names none (estimated
    // porosity, no compaction factor). The engine converts and checks them.
    std::optional<std::string> Porosity;
    std::optional<std::string> HazenFactor;
    std::optional<std::string> UmaFactor;
    // --temperature: the water temperature text, checked when parsed, in place of the file's
    // "# Water Temperature (°C):"; neither: the program's fixed water.
    std::optional<std::string> Temperature;
    OutputFormat Format = OutputFormat::Text;
    // --mean-over: the methods the headline mean is over (the summary page's).
    MeanSet MeanOver = MeanSet::Ten;
    // --unit: the unit of K in the text and CSV output; JSON stays in cm/s.
    ConductivityUnit Unit = ConductivityUnit::CentimetresPerSecond;
    // The sheet of every spreadsheet FILE to read; empty: each file's first sheet.
    std::string Sheet;
    // The diameter (mm) of the pan's 0 % row in a sample file or spreadsheet of masses
    // retained whose pan holds soil; not given: the file's field line, else half the finest
    // sieve.
    std::optional<double> PanDiameter;
};

// The app with every option bound to a field of options, which must outlive it.
std::unique_ptr<CLI::App> BuildCliApp(CliOptions& options);

// Prints help, the version or the usage error the way CLI11 does; returns the exit code
// (ExitCode::Ok for help and version, else ExitCode::UsageOrRead).
int ReportParseOutcome(CLI::App& app, const CLI::ParseError& outcome);

} // namespace Kolvaro
