#include "wholefile/WholeFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "wholefile/SystemErrorText.h"

namespace Kolvaro {

namespace {

namespace fs = std::filesystem;

// The longest target name that its temporary file is named after; a file name has at most 255
// bytes.
constexpr std::size_t MaxNamedTemporary = 240;

// Writes all bytes to fd; the errno of the first failed write, or 0.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A device, pipe or socket named by the user: there is no file to replace, so it is written
// directly. A FIFO's open waits for its reader, as any program writing one does.
std::string WriteDirectly(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    const int failed = WriteAll(fd, bytes);
    if (::close(fd) != 0 && failed == 0 && errno != EINTR)
        return SystemErrorText(errno);
    return failed == 0 ? std::string() : SystemErrorText(failed);
}

// The file a path names once symbolic links are followed, so that a link keeps pointing at
// the file it named rather than being replaced by a file of its own.
fs::path FollowLinks(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

// kept: the status of the file replaced, whose mode and owner the new one keeps.
std::string ReplaceWhole(const fs::path& target, std::string_view bytes,
                         const std::optional<struct stat>& kept) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Hidden beside the target and named after it, unless that would make a name too long.
    const std::string name = target.filename().string();
    std::string temporary =
        (folder / (name.size() <= MaxNamedTemporary ? "." + name + ".XXXXXX" : ".kolvaro.XXXXXX"))
            .string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText(errno);
    // A new file gets the mode any new file gets (0666 less the umask), a replaced one its own.
    mode_t mode = 0;
    if (kept) {
        mode = kept->st_mode & 07777;
        // Only the superuser may give a file away; for anyone else the owner is already theirs.
        if (::fchown(fd, kept->st_uid, kept->st_gid) != 0) {
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int failed = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (failed == 0)
        failed = WriteAll(fd, bytes);
    // A full disk or a lost network file may only show here. A file system that cannot sync
    // says so with EINVAL or EROFS: nothing was lost there.
    if (failed == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        failed = errno;
    if (::close(fd) != 0 && failed == 0 && errno != EINTR)
        failed = errno;
    if (failed == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        failed = errno;
    if (failed != 0) {
        ::unlink(temporary.c_str());
        return SystemErrorText(failed);
    }
    // The rename itself is on the disk once the folder is synced; best effort.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace

void IgnoreFileSizeSignal() {
    static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    (void)ignored;
}

std::string WriteWholeFile(const fs::path& path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    if (path.empty())
        return SystemErrorText(ENOENT);
    const fs::path target = FollowLinks(path);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return SystemErrorText(errno);
        return ReplaceWhole(target, bytes, std::nullopt);
    }
    if (S_ISDIR(status.st_mode))
        return SystemErrorText(EISDIR);
    if (!S_ISREG(status.st_mode))
        return WriteDirectly(target, bytes);
    // A file the user may not write is not replaced behind its back, though its folder
    // would allow it.
    if (::access(target.c_str(), W_OK) != 0)
        return SystemErrorText(errno);
    return ReplaceWhole(target, bytes, status);
}

} // namespace Kolvaro
