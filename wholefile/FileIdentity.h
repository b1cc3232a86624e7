#pragma once
// Whether two names are the same file, however they are spelled: "x.pdf", "./x.pdf", a link
// to it, a name through another folder's "..". A file that exists is known by its device and
// inode; a name that does not exist yet by its folder's device and inode and its own name,
// byte for byte.

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Kolvaro {

struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string NewName; // empty for an existing file; else the name in the folder Device/Inode

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file path names (links followed), or of the new name in its existing
// folder; nothing when neither is there (a missing folder). "-" is not a name here.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// True when both names are the same file, or the same new name in the same folder.
bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second);

} // namespace Kolvaro
