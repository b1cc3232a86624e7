// The report part of a build without the Qt layers: no options, never runs.

#include "cli/OptionalCommand.h"

namespace Kolvaro {

namespace {

class NoReportCommand final : public OptionalCommand {
public:
    void AddOptions(CLI::App&) override {}
    std::optional<int> Run(const CliOptions&) override { return std::nullopt; }
};

} // namespace

std::unique_ptr<OptionalCommand> MakeReportCommand() {
    return std::make_unique<NoReportCommand>();
}

} // namespace Kolvaro
