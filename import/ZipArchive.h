#pragma once
// Members of a zip archive, the container of .xlsx and .ods files.

#include <cstddef>
#include <string>

namespace Kolvaro {

// Bytes one member may unpack to at most; a bigger one is refused rather than read in part.
inline constexpr std::size_t MaxZipMemberBytes = 64 * 1024 * 1024;

struct ZipMember {
    std::string Bytes;
    bool Found = false; // the archive holds the member
    std::string Error;  // empty on success and when the member is missing
};

// The unpacked bytes of member (a path inside the archive, "xl/workbook.xml") of the zip
// file at path. Never throws.
ZipMember ReadZipMember(const std::string& path, const std::string& member);

} // namespace Kolvaro
