#include "cli/report/CombinedCommand.h"

namespace Kolvaro {

namespace {

class CombinedCommand final : public OptionalCommand {
public:
    CombinedCommand(std::unique_ptr<OptionalCommand> first, std::unique_ptr<OptionalCommand> second)
        : First(std::move(first)), Second(std::move(second)) {}

    void AddOptions(CLI::App& app) override {
        First->AddOptions(app);
        Second->AddOptions(app);
    }
    std::optional<int> Run(const CliOptions& options) override {
        if (std::optional<int> code = First->Run(options))
            return code;
        return Second->Run(options);
    }

private:
    std::unique_ptr<OptionalCommand> First;
    std::unique_ptr<OptionalCommand> Second;
};

} // namespace

std::unique_ptr<OptionalCommand> CombineCommands(std::unique_ptr<OptionalCommand> first,
                                                 std::unique_ptr<OptionalCommand> second) {
    return std::make_unique<CombinedCommand>(std::move(first), std::move(second));
}

} // namespace Kolvaro
