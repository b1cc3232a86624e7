#include "samplefile/SampleFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Kolvaro {

SampleText ReadSampleText(const std::string& path) {
    SampleText result;
    const bool useStdin = path == "-";
    const int fd = useStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = std::string("cannot open file: ") + std::strerror(errno);
        return result;
    }
    // Read in chunks, so a small file costs no more than its size; one byte more than allowed
    // tells a file of exactly the limit from a bigger one.
    std::array<char, 64 * 1024> chunk;
    while (result.Text.size() <= MaxSampleFileBytes) {
        const std::size_t wanted =
            std::min(chunk.size(), MaxSampleFileBytes + 1 - result.Text.size());
        const ssize_t got = ::read(fd, chunk.data(), wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.Error = std::string("cannot read file: ") + std::strerror(errno);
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
    if (result.Error.empty() && result.Text.size() > MaxSampleFileBytes) {
        result.Error = "file is larger than 1 MiB";
    }
    if (!result.Error.empty()) {
        result.Text.clear();
    }
    return result;
}

} // namespace Kolvaro
