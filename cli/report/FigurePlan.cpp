#include "cli/report/FigurePlan.h"

#include <filesystem>
#include <set>

namespace Kolvaro {

FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files, const std::string& extension) {
    namespace fs = std::filesystem;
    FigurePaths plan;
    std::error_code error;
    const bool isFolder = fs::is_directory(path, error);
    if (files.size() <= 1 && !isFolder) {
        plan.Files.push_back(path);
        return plan;
    }
    if (!isFolder) {
        plan.Error = option + ": with several FILEs, " + path + " must be an existing folder";
        return plan;
    }
    std::set<std::string> taken;
    const std::vector<std::string> stdinOnly{"-"};
    for (const std::string& file : files.empty() ? stdinOnly : files) {
        const std::string stem = file == "-" ? "standard-input" : fs::path(file).stem().string();
        const std::string target = (fs::path(path) / (stem + "." + extension)).string();
        if (!taken.insert(target).second) {
            plan.Error = option + ": two samples would both be written to " + target;
            return plan;
        }
        plan.Files.push_back(target);
    }
    return plan;
}

} // namespace Kolvaro
