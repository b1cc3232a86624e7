// kolvaro-calc: the calculation of the desktop program for sample files, for lab scripts.

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/CliOptions.h"
#include "cli/OptionalCommand.h"
#include "cli/SampleRun.h"
#include "cli/StandardOutput.h"

namespace {

int Run(int argc, char** argv) {
    Kolvaro::CliOptions options;
    const auto app = Kolvaro::BuildCliApp(options);
    const auto reports = Kolvaro::MakeReportCommand();
    reports->AddOptions(*app);
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        return Kolvaro::ReportParseOutcome(*app, outcome);
    }
    try {
        if (const auto code = reports->Run(options))
            return *code;
        return Kolvaro::ProcessSamples(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "kolvaro-calc: " << error.what() << '\n';
        return Kolvaro::ExitCode::UsageOrRead;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Every output, help and version included, is checked before the exit code is given.
    Kolvaro::StandardOutput output;
    return output.Finish(Run(argc, argv), std::cerr);
}
