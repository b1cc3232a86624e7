#pragma once
// Every file the program writes (reports, summaries, curve pictures, sample files) is
// rendered to bytes first and then written here, one way for all of them:
// - a regular file, or a name that does not exist yet, gets the bytes through a temporary
//   file in the same folder, synced to the disk and renamed over the target only once whole,
//   so a failure leaves the earlier file (or none) in place; a replaced file keeps its mode;
// - a character device, a FIFO or a socket is written directly and never replaced;
// - a folder, or a name in a folder that is missing, is refused.
// A file-size limit (ulimit -f) fails the write with "File too large" instead of ending the
// process: the first call ignores SIGXFSZ for the whole process.

#include <filesystem>
#include <string>
#include <string_view>

namespace Kolvaro {

// Empty when the whole file was written; else the system's text for the cause, in English
// whatever the locale ("No space left on device", "File too large").
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Ignores SIGXFSZ, so that a write past the file-size limit fails with EFBIG. Programs call
// it at start so that their standard output fails the same way; WriteWholeFile calls it too.
void IgnoreFileSizeSignal();

} // namespace Kolvaro
