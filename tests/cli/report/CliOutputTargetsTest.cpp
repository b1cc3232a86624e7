// Where kolvaro-calc's output files may go, through the real executable: every output
// (--report, --plot, --summary) is written by the one writer, so each kind of target gives
// each of them the same outcome. Device nodes and FIFOs are made in a scratch folder; the
// system's own devices are never a target.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/cli/CliRunner.h"

namespace Kolvaro::CliTesting {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Output {
    const char* Option; // "--report"
    const char* Name;   // the output's name in messages: "report"
    const char* Magic;  // how the file begins
    const char* Extension;
};

const Output Outputs[] = {
    {"--report", "report", "%PDF-", ".pdf"},
    {"--plot", "curve", "\x89PNG", ".png"},
    {"--summary", "summary", "%PDF-", ".pdf"},
};

enum class Kind { Existing, New, NullNode, FullNode, Fifo, MissingFolder, SizeLimit, NonUtf8 };

struct Case {
    const char* Name;
    Kind Target;
    int ExitCode;
    const char* Cause; // of the write failure; empty when written
};

const Case Cases[] = {
    {"ReplacesARegularFile", Kind::Existing, 0, ""},
    {"WritesANewFile", Kind::New, 0, ""},
    {"WritesADeviceAndKeepsIt", Kind::NullNode, 0, ""},
    {"AFullDeviceSaysSoAndStays", Kind::FullNode, 2, "No space left on device"},
    {"WritesAFifoToItsReader", Kind::Fifo, 0, ""},
    {"AMissingFolder", Kind::MissingFolder, 2, "No such file or directory"},
    {"AFileSizeLimit", Kind::SizeLimit, 2, "File too large"},
    {"ANameThatIsNotUtf8", Kind::NonUtf8, 0, ""},
};

// A limit on the size of the files the program run writes; the signal stays as it is, so
// the program must turn the limit into a message itself.
class ChildFileSizeLimit {
public:
    explicit ChildFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        rlimit limited = Previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ChildFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &Previous); }
    ChildFileSizeLimit(const ChildFileSizeLimit&) = delete;
    ChildFileSizeLimit& operator=(const ChildFileSizeLimit&) = delete;

private:
    rlimit Previous{};
};

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CliOutputTargets, EveryOutputOnEveryKindOfTarget) {
    for (const Output& output : Outputs) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(output.Option) + " " + c.Name);
            const ScratchFolder folder;
            // The sample's name is what the non-UTF-8 name would read as, were it decoded.
            const fs::path sample =
                folder.Write(c.Target == Kind::NonUtf8 ? "\xef\xbf\xbd.csv" : "sample.csv",
                             ReadFile(ExamplePath("eight-row-sample.csv")));
            fs::path target = folder.Path() / (std::string("out") + output.Extension);
            std::optional<std::thread> reader;
            std::string received;
            switch (c.Target) {
            case Kind::Existing:
                folder.Write(target.filename().string(), "the previous file");
                ::chmod(target.c_str(), 0640);
                break;
            case Kind::New:
            case Kind::SizeLimit:
                break;
            case Kind::NullNode:
                ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
                break;
            case Kind::FullNode:
                ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
                reader.emplace([&received, target] { received = ReadFile(target); });
                break;
            case Kind::MissingFolder:
                target = folder.Path() / "none" / target.filename();
                break;
            case Kind::NonUtf8:
                target = folder.Path() / (std::string("\xff") + output.Extension);
                break;
            }
            const std::vector<std::string> before = Entries(folder.Path());
            CliRun run;
            {
                std::optional<ChildFileSizeLimit> limit;
                if (c.Target == Kind::SizeLimit)
                    limit.emplace(4096);
                std::vector<std::string> args{sample.string(), output.Option, target.string()};
                if (output.Option == std::string("--report"))
                    args.insert(args.end(), {"--methods", "all"});
                run = RunKolvaroCalc(args);
            }
            if (reader)
                reader->join();
            EXPECT_EQ(run.ExitCode, c.ExitCode);
            const std::string cause = c.Cause;
            EXPECT_EQ(run.Err, cause.empty() ? std::string()
                                             : "kolvaro-calc: The " + std::string(output.Name) +
                                                   " could not be written to the file " +
                                                   target.string() + ": " + cause + ".\n");
            EXPECT_EQ(ReadFile(sample), ReadFile(ExamplePath("eight-row-sample.csv")))
                << "the sample is never written";
            struct stat status {};
            const bool exists = ::lstat(target.c_str(), &status) == 0;
            switch (c.Target) {
            case Kind::Existing:
            case Kind::New:
            case Kind::NonUtf8:
                ASSERT_TRUE(exists && S_ISREG(status.st_mode));
                EXPECT_EQ(ReadFile(target).rfind(output.Magic, 0), 0u);
                if (c.Target == Kind::Existing) {
                    EXPECT_EQ(status.st_mode & 07777, 0640u) << "a replaced file keeps its mode";
                }
                break;
            case Kind::NullNode:
            case Kind::FullNode:
                ASSERT_TRUE(exists);
                EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is not replaced";
                break;
            case Kind::Fifo:
                ASSERT_TRUE(exists);
                EXPECT_TRUE(S_ISFIFO(status.st_mode));
                EXPECT_EQ(received.rfind(output.Magic, 0), 0u) << "the reader gets the file";
                EXPECT_GT(received.size(), 4096u);
                break;
            case Kind::MissingFolder:
            case Kind::SizeLimit:
                EXPECT_FALSE(exists);
                break;
            }
            if (c.Target != Kind::New && c.Target != Kind::NonUtf8) {
                EXPECT_EQ(Entries(folder.Path()), before) << "no partial or temporary file left";
            }
        }
    }
}

// An output that is the input, or two outputs that are one file, however they are spelled,
// are refused before anything is written.
TEST(CliOutputTargets, TheSameFileSpelledTwoWays) {
    const ScratchFolder folder;
    const std::string text = ReadFile(ExamplePath("eight-row-sample.csv"));
    const fs::path sample = folder.Write("s.csv", text);
    fs::create_directory(folder.Path() / "sub");
    const std::string dir = folder.Path().string();
    ASSERT_EQ(::symlink("s.csv", (folder.Path() / "link.csv").c_str()), 0);
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::string Err;
    } rows[] = {
        {"ReportOverTheSample",
         {sample.string(), "--report", dir + "/sub/../s.csv", "--methods", "all"},
         "kolvaro-calc: --report: " + dir + "/sub/../s.csv would overwrite the sample file " +
             sample.string() + "\n"},
        {"PlotOverTheSampleThroughALink",
         {sample.string(), "--plot", dir + "/link.csv"},
         "kolvaro-calc: --plot: " + dir + "/link.csv would overwrite the sample file " +
             sample.string() + "\n"},
        {"SummaryOverTheSampleThroughALink",
         {sample.string(), "--summary", dir + "/link.csv"},
         "kolvaro-calc: --summary: " + dir + "/link.csv would overwrite the sample file " +
             sample.string() + "\n"},
        {"PlotAndSummaryOneNewFile",
         {sample.string(), "--plot", dir + "/x.pdf", "--summary", dir + "/sub/../x.pdf"},
         "kolvaro-calc: --plot and --summary would both write " + dir + "/sub/../x.pdf\n"},
        {"PlotAndSummaryOneNewFileRelative",
         {sample.string(), "--plot", dir + "/x.pdf", "--summary", dir + "/./x.pdf"},
         "kolvaro-calc: --plot and --summary would both write " + dir + "/./x.pdf\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CliRun run = RunKolvaroCalc(row.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, row.Err);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(ReadFile(sample), text);
        EXPECT_FALSE(fs::exists(folder.Path() / "x.pdf"));
    }
}

// Names that differ only in bytes that are not UTF-8 stay two names.
TEST(CliOutputTargets, SamplesWhoseNamesAreNotUtf8GetAFileEach) {
    const ScratchFolder folder;
    const std::string text = ReadFile(ExamplePath("eight-row-sample.csv"));
    const std::string first = folder.Write("a\xe9.csv", text);
    const std::string second = folder.Write("a\xe8.csv", text);
    fs::create_directory(folder.Path() / "out");
    const CliRun run =
        RunKolvaroCalc({first, second, "--summary", (folder.Path() / "out").string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(Entries(folder.Path() / "out"), (std::vector<std::string>{"a\xe8.pdf", "a\xe9.pdf"}));
}

// A curve over the extremes a double holds is drawn on whole decades in no time; a curve
// below the smallest normal double is refused by the calculation.
TEST(CliOutputTargets, ExtremeDiameters) {
    const ScratchFolder folder;
    const std::string huge = folder.Write("h.csv", "0,0.04\n10,0.1\n60,0.5\n100,1e308\n");
    const std::string largest =
        folder.Write("l.csv", "0,0.04\n10,0.1\n60,0.5\n100,1.7976931348623157e308\n");
    for (const std::string& sample : {huge, largest}) {
        SCOPED_TRACE(sample);
        const fs::path svg = folder.Path() / "c.svg";
        const CliRun run = RunKolvaroCalc(
            {sample, "--plot", svg.string(), "--summary", (folder.Path() / "s.pdf").string()});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        const std::string picture = ReadFile(svg);
        EXPECT_NE(picture.find("<svg"), std::string::npos);
        EXPECT_EQ(picture.find("inf"), std::string::npos);
        EXPECT_EQ(picture.find("nan"), std::string::npos);
    }
    const std::string tiny = folder.Write("t.csv", "0,5e-324\n100,1e-323\n");
    const CliRun run = RunKolvaroCalc({tiny, "--plot", (folder.Path() / "t.svg").string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + tiny + ": no curve, the calculation failed\n");
    EXPECT_NE(run.Out.find("Error: The input gives results out of range !"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.Path() / "t.svg"));
}

// Reading never waits on a FIFO or a device: only a regular file is a sample. /dev/full is
// only read here.
TEST(CliOutputTargets, OnlyRegularFilesAreRead) {
    const ScratchFolder folder;
    const fs::path fifo = folder.Path() / "p.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* Name;
        std::string Path;
        std::string Cause;
    } rows[] = {
        {"Fifo", fifo.string(), "cannot read file: it is a FIFO, not a regular file"},
        {"Device", "/dev/full", "cannot read file: it is a character device, not a regular file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CliRun run = RunKolvaroCalc({row.Path, "--plot", (folder.Path() / "c.png").string()});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, "kolvaro-calc: " + row.Path + ": " + row.Cause + "\n");
        EXPECT_FALSE(fs::exists(folder.Path() / "c.png"));
    }
}

// A name's control characters reach standard error escaped, in every message.
TEST(CliOutputTargets, ControlCharactersInMessagesAreEscaped) {
    const ScratchFolder folder;
    const std::string sample = folder.Write("s.csv", ReadFile(ExamplePath("eight-row-sample.csv")));
    const std::string dir = folder.Path().string();
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::string Err;
    } rows[] = {
        {"WriteFailure",
         {sample, "--plot", dir + "/no\x1b[2J/c.png"},
         "kolvaro-calc: The curve could not be written to the file " + dir +
             "/no\\x1b[2J/c.png: No such file or directory.\n"},
        {"UsageError",
         {sample, "--plot", dir + "/c\x1b]0;x\x07.jpg"},
         "kolvaro-calc: --plot: " + dir + "/c\\x1b]0;x\\x07.jpg must end in .png, .svg or .pdf\n"},
        {"UnreadableSample",
         {dir + "/gone\nkolvaro-calc: forged.csv"},
         "kolvaro-calc: " + dir +
             "/gone\\nkolvaro-calc: forged.csv: cannot open file: No such "
             "file or directory\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CliRun run = RunKolvaroCalc(row.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, row.Err);
    }
}

} // namespace
} // namespace Kolvaro::CliTesting
