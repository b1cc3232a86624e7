#include "cli/report/OutputNames.h"

#include <filesystem>
#include <set>

#include "cli/report/SampleOverwrite.h"

namespace Kolvaro {

namespace {

bool Kept(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

std::string FileStem(const std::string& file) {
    return file == "-" ? "standard-input" : std::filesystem::path(file).stem().string();
}

} // namespace

std::string FileNamePart(const std::string& name) {
    std::string part;
    for (const char c : name) {
        if (Kept(c))
            part += c;
        else if (part.empty() || part.back() != '_')
            part += '_';
    }
    // Never a name of its own ("." or "..") nor one that starts like an option.
    if (part.find_first_not_of("._") == std::string::npos)
        return "sample";
    return part;
}

std::vector<std::string> OutputStems(const std::vector<SampleInput>& inputs) {
    std::vector<std::string> stems;
    std::set<std::string> taken;
    for (const SampleInput& input : inputs) {
        std::string stem = FileStem(input.File);
        if (!input.Sample.empty()) {
            stem += "-" + FileNamePart(input.Sample);
            const std::string base = stem;
            for (int count = 2; taken.contains(stem); ++count)
                stem = base + "-" + std::to_string(count);
        }
        taken.insert(stem);
        stems.push_back(stem);
    }
    return stems;
}

std::vector<std::string> OutputStems(const std::vector<std::string>& files) {
    std::vector<std::string> stems;
    for (const std::string& file : files.empty() ? std::vector<std::string>{"-"} : files)
        stems.push_back(FileStem(file));
    return stems;
}

std::vector<std::string> PlannedStems(const CliOptions& options, std::vector<SampleInput>& inputs) {
    for (const std::string& file : options.Files)
        if (InputKindOf(file) != InputKind::SampleFile) {
            inputs = ReadSampleInputs(options);
            return OutputStems(inputs);
        }
    return OutputStems(options.Files);
}

OutputPaths PlanOutputPaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& stems, const std::string& extension) {
    namespace fs = std::filesystem;
    OutputPaths plan;
    std::error_code error;
    const bool isFolder = fs::is_directory(path, error);
    const std::vector<std::string> stdinOnly{"-"};
    const std::vector<std::string>& samples = files.empty() ? stdinOnly : files;
    if (stems.size() <= 1 && !isFolder) {
        plan.Files.push_back(path);
        plan.Error = OverwrittenSample(option, plan.Files, samples);
        return plan;
    }
    if (!isFolder) {
        plan.Error = option + ": with several " + (files.size() > 1 ? "FILEs" : "samples") + ", " +
                     path + " must be an existing folder";
        return plan;
    }
    std::set<std::string> taken;
    for (const std::string& stem : stems) {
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
