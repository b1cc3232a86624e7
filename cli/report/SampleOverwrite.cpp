#include "cli/report/SampleOverwrite.h"

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace Kolvaro {

namespace {

// The regular file a path names (a symlink followed; "-" is standard input), if there is one.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
    struct stat status {};
    const int result = path == "-" ? ::fstat(STDIN_FILENO, &status) : ::stat(path.c_str(), &status);
    if (result != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

} // namespace

std::string OverwrittenSample(const std::string& option, const std::vector<std::string>& outputs,
                              const std::vector<std::string>& files) {
    for (const std::string& output : outputs) {
        const auto target = FileIdentity(output);
        if (!target)
            continue;
        for (const std::string& file : files) {
            if (FileIdentity(file) == target)
                return option + ": " + output + " would overwrite the sample file " +
                       (file == "-" ? "standard input" : file);
        }
    }
    return {};
}

} // namespace Kolvaro
