#pragma once
// A limit on the size of the files this process writes, for as long as the object lives: a
// write past it fails with EFBIG ("File too large") in the middle of a file, as on a full
// disk, whatever the user's rights (root included).

#include <csignal>

#include <sys/resource.h>

namespace Kolvaro::Testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        // Without this the write past the limit would end the test program instead of failing.
        PreviousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = Previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit Previous{};
    void (*PreviousSignal)(int) = SIG_DFL;
};

} // namespace Kolvaro::Testing
