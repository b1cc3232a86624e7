#include "cli/report/FigurePlan.h"

#include <utility>

#include "cli/report/OutputNames.h"

namespace Kolvaro {

FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files, const std::string& extension) {
    return PlanFigurePaths(option, path, files, OutputStems(files), extension);
}

FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& stems, const std::string& extension) {
    OutputPaths planned = PlanOutputPaths(option, path, files, stems, extension);
    return {.Files = std::move(planned.Files), .Error = std::move(planned.Error)};
}

} // namespace Kolvaro
