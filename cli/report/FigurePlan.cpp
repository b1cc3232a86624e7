#include "cli/report/FigurePlan.h"

#include <filesystem>
#include <set>

#include "cli/report/SampleOverwrite.h"

namespace Kolvaro {

FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files, const std::string& extension) {
    namespace fs = std::filesystem;
    FigurePaths plan;
    std::error_code error;
    const bool isFolder = fs::is_directory(path, error);
    const std::vector<std::string> stdinOnly{"-"};
    const std::vector<std::string>& samples = files.empty() ? stdinOnly : files;
    if (files.size() <= 1 && !isFolder) {
        plan.Files.push_back(path);
        plan.Error = OverwrittenSample(option, plan.Files, samples);
        return plan;
    }
    if (!isFolder) {
        plan.Error = option + ": with several FILEs, " + path + " must be an existing folder";
        return plan;
    }
    std::set<std::string> taken;
    for (const std::string& file : samples) {
        const std::string stem = file == "-" ? "standard-input" : fs::path(file).stem().string();
        const std::string target = (fs::path(path) / (stem + "." + extension)).string();
        if (!taken.insert(target).second) {
            plan.Error = option + ": two samples would both be written to " + target;
            return plan;
        }
        plan.Files.push_back(target);
    }
    plan.Error = OverwrittenSample(option, plan.Files, samples);
    return plan;
}

} // namespace Kolvaro
