#include "wholefile/FileIdentity.h"

#include <sys/stat.h>

namespace Kolvaro {

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return FileIdentity{status.st_dev, status.st_ino, {}};
    // A new name: its folder (".." and links resolved by the system) and the name itself. A
    // dangling link is written through, at the name it points to.
    std::error_code error;
    std::filesystem::path name = path;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (!error)
            name = target.is_absolute() ? target : path.parent_path() / target;
    }
    const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : ".";
    if (name.filename().empty() || ::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, name.filename().string()};
}

bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    const std::optional<FileIdentity> one = IdentityOf(first);
    return one && one == IdentityOf(second);
}

} // namespace Kolvaro
