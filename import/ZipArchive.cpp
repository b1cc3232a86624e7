#include "import/ZipArchive.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "import/ZipLibrary.h"

namespace Kolvaro {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { Zip()->Discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { Zip()->Fclose(file); }
};

std::string OpenError(const ZipCalls& zip, int code) {
    zip_error_t error;
    zip.ErrorInitWithCode(&error, code);
    std::string text = zip.ErrorStrError(&error);
    zip.ErrorFini(&error);
    return text;
}

} // namespace

ZipMember ReadZipMember(const std::string& path, const std::string& member) {
    ZipMember result;
    // Opened here so that a file that cannot be opened is named with the system's reason.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = std::string("cannot open file: ") + std::strerror(errno);
        return result;
    }
    const ZipCalls* const library = Zip();
    if (library == nullptr) {
        ::close(fd);
        result.Error = std::string("cannot read file: ") + ZipLibraryName + " cannot be loaded";
        return result;
    }
    const ZipCalls& zip = *library;
    int code = 0;
    const std::unique_ptr<zip_t, ArchiveCloser> archive(zip.FdOpen(fd, ZIP_RDONLY, &code));
    if (!archive) {
        ::close(fd);
        result.Error = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS
                           ? "not a spreadsheet file (not a zip archive)"
                           : "cannot read file: " + OpenError(zip, code);
        return result;
    }
    const zip_int64_t index = zip.NameLocate(archive.get(), member.c_str(), 0);
    if (index < 0) {
        return result;
    }
    result.Found = true;
    const std::unique_ptr<zip_file_t, FileCloser> file(
        zip.FopenIndex(archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file) {
        result.Error = "cannot unpack " + member + ": " + zip.StrError(archive.get());
        return result;
    }
    // Read in chunks and stop one byte past the limit: the sizes an archive states may lie.
    std::array<char, 64 * 1024> chunk;
    while (result.Bytes.size() <= MaxZipMemberBytes) {
        const zip_int64_t got = zip.Fread(file.get(), chunk.data(), chunk.size());
        if (got < 0) {
            result.Error = "cannot unpack " + member + ": " + zip.FileStrError(file.get());
            result.Bytes.clear();
            return result;
        }
        if (got == 0) {
            break;
        }
        result.Bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (result.Bytes.size() > MaxZipMemberBytes) {
        result.Error = member + " unpacks to more than 64 MiB";
        result.Bytes.clear();
    }
    return result;
}

} // namespace Kolvaro
