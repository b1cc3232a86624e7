#pragma once
// A part of kolvaro-calc that adds options of its own and, when they are given, runs the samples
// itself. The report part (PDF pages through the desktop program's report code) is one; a build
// without the Qt layers links a stand-in that adds nothing.

#include <memory>
#include <optional>

#include "cli/CliOptions.h"

namespace CLI {
class App;
} // namespace CLI

namespace Kolvaro {

class OptionalCommand {
public:
    virtual ~OptionalCommand() = default;

    // Adds this part's options to app; called after the common options, before parsing.
    virtual void AddOptions(CLI::App& app) = 0;
    // After parsing: the exit code when this part's options were given and it handled the
    // samples, or nullopt when the plain calculation should run.
    virtual std::optional<int> Run(const CliOptions& options) = 0;
};

// The report part of this build.
std::unique_ptr<OptionalCommand> MakeReportCommand();

} // namespace Kolvaro
