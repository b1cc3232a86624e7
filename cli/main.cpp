// kolvaro-calc: the calculation of the desktop program for sample files, for lab scripts.

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/CliOptions.h"
#include "cli/OptionalCommand.h"
#include "cli/SampleRun.h"
#include "cli/StandardOutput.h"
#include "results/PrintableText.h"
#include "wholefile/WholeFile.h"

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
        Kolvaro::WriteErrorLine(std::cerr, error.what());
        return Kolvaro::ExitCode::UsageOrRead;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A file-size limit fails a write with "File too large" rather than ending the program.
    Kolvaro::IgnoreFileSizeSignal();
    // Every output, help and version included, is checked before the exit code is given.
    Kolvaro::StandardOutput output;
    return output.Finish(Run(argc, argv), std::cerr);
}
