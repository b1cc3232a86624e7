#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "wholefile/FileIdentity.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kolvaro-identity-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    fs::path Path;
};

TEST(FileIdentity, TheSameFileHoweverSpelled) {
    const ScratchFolder scratch;
    const fs::path& dir = scratch.Path;
    fs::create_directory(dir / "sub");
    std::ofstream(dir / "a.csv") << "a";
    std::ofstream(dir / "b.csv") << "b";
    fs::create_symlink(dir / "a.csv", dir / "sub" / "link.csv");
    fs::create_hard_link(dir / "a.csv", dir / "sub" / "hard.csv");
    fs::create_symlink(dir / "sub", dir / "folder-link");
    fs::create_symlink(dir / "new-target.pdf", dir / "dangling.pdf");
    const struct {
        const char* Name;
        fs::path First, Second;
        bool Same;
    } rows[] = {
        {"Itself", dir / "a.csv", dir / "a.csv", true},
        {"ThroughDotDot", dir / "a.csv", dir / "sub" / ".." / "a.csv", true},
        {"ThroughALink", dir / "a.csv", dir / "sub" / "link.csv", true},
        {"AHardLink", dir / "a.csv", dir / "sub" / "hard.csv", true},
        {"AnotherFile", dir / "a.csv", dir / "b.csv", false},
        {"ANewNameTwoWays", dir / "x.pdf", dir / "." / "x.pdf", true},
        {"ANewNameThroughAFolderLink", dir / "sub" / "x.pdf", dir / "folder-link" / "x.pdf", true},
        {"TwoNewNames", dir / "x.pdf", dir / "y.pdf", false},
        {"NewNamesDifferingInOneByte", dir / "a\xe9.pdf", dir / "a\xe8.pdf", false},
        {"ADanglingLinkAndItsTarget", dir / "dangling.pdf", dir / "new-target.pdf", true},
        {"AMissingFolder", dir / "none" / "x.pdf", dir / "none" / "x.pdf", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SameFile(row.First, row.Second), row.Same);
        EXPECT_EQ(SameFile(row.Second, row.First), row.Same);
    }
}

} // namespace
} // namespace Kolvaro
