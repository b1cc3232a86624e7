#pragma once
// The command line of kolvaro, read before the window system starts, so that --help, --version
// and a usage error need no display.

#include <optional>
#include <string>

namespace Kolvaro {

// Exit codes of kolvaro, as of kolvaro-calc: 2 for a usage error.
inline constexpr int UsageErrorExitCode = 2;

struct CommandLine {
    std::optional<int> ExitCode;     // set: nothing to open; end at once with this code
    std::string Output;              // for standard output: the help or the version
    std::string Error;               // for standard error: the usage error
    std::optional<std::string> File; // the sample file to open at start
};

// Reads kolvaro [OPTIONS] [FILE]. The options that every Qt program takes (-platform, -display,
// -style, ...) are accepted and left in argv for QApplication.
CommandLine ReadCommandLine(int argc, const char* const argv[]);

} // namespace Kolvaro
