// The writer itself; every kind of target is in the table tests through kolvaro-calc and the
// window's save code (tests/cli/report, tests/ui/viewmenu/qt).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "wholefile/WholeFile.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kolvaro-whole-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    fs::path Path;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WholeFile, NamesAndLinks) {
    const ScratchFolder scratch;
    const fs::path& dir = scratch.Path;
    // The longest name a file may have still gets its temporary file beside it.
    const fs::path longest = dir / std::string(255, 'n');
    EXPECT_EQ(WriteWholeFile(longest, "long"), "");
    EXPECT_EQ(ReadFile(longest), "long");
    // A link keeps pointing at its file, which gets the bytes.
    std::ofstream(dir / "real.csv") << "old";
    fs::create_symlink("real.csv", dir / "link.csv");
    EXPECT_EQ(WriteWholeFile(dir / "link.csv", "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_EQ(ReadFile(dir / "real.csv"), "new");
    // A new file gets the mode of any new file.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteWholeFile(dir / "fresh.csv", ""), "");
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat((dir / "fresh.csv").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(ReadFile(dir / "fresh.csv"), "");
    // Refused targets, each with the system's text.
    EXPECT_EQ(WriteWholeFile(dir, "x"), "Is a directory");
    EXPECT_EQ(WriteWholeFile(dir / "real.csv" / "x", "x"), "Not a directory");
    EXPECT_EQ(WriteWholeFile("", "x"), "No such file or directory");
    EXPECT_EQ(EntryCount(dir), 4u) << "no temporary file left";
}

} // namespace
} // namespace Kolvaro
