#include "samplefile/SampleFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "wholefile/SystemErrorText.h"

namespace Kolvaro {

SampleText ReadSampleText(const std::string& path, std::size_t limit) {
    SampleText result;
    const bool useStdin = path == "-";
    // Opened without waiting, so that a FIFO with no writer or a device does not hold the
    // program up; only a regular file (or standard input, whatever it is) is then read.
    const int fd = useStdin ? STDIN_FILENO
                            : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = std::string("cannot open file: ") + SystemErrorText(errno);
        return result;
    }
    if (!useStdin) {
        struct stat status {};
        const char* kind = nullptr;
        if (::fstat(fd, &status) != 0)
            kind = "";
        else if (S_ISDIR(status.st_mode))
            kind = nullptr; // reading says so, as it always did
        else if (!S_ISREG(status.st_mode))
            kind = S_ISFIFO(status.st_mode)   ? "a FIFO"
                   : S_ISCHR(status.st_mode)  ? "a character device"
                   : S_ISBLK(status.st_mode)  ? "a block device"
                   : S_ISSOCK(status.st_mode) ? "a socket"
                                              : "a special file";
        if (kind != nullptr) {
            result.Error =
                *kind == '\0'
                    ? std::string("cannot read file: ") + SystemErrorText(errno)
                    : std::string("cannot read file: it is ") + kind + ", not a regular file";
            ::close(fd);
            return result;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    // Read in chunks, so a small file costs no more than its size; one byte more than allowed
    // tells a file of exactly the limit from a bigger one.
    std::array<char, 64 * 1024> chunk;
    while (result.Text.size() <= limit) {
        const std::size_t wanted = std::min(chunk.size(), limit + 1 - result.Text.size());
        const ssize_t got = ::read(fd, chunk.data(), wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.Error = std::string("cannot read file: ") + SystemErrorText(errno);
            break;
        }
        if (got == 0) {
            break;
        }
        result.Text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (!useStdin) {
        ::close(fd);
    }
    if (result.Error.empty() && result.Text.size() > limit) {
        result.Error = "file is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
    }
    if (!result.Error.empty()) {
        result.Text.clear();
    }
    return result;
}

} // namespace Kolvaro
