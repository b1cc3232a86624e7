// kolvaro's command line, as a shell or a launcher meets it. The help, the version and the usage
// errors are read before the window system starts: these cases run without a display, where
// starting the window would abort the program.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {
namespace {

// A fresh folder for the program's standard error, removed with the object.
class LogFolder {
public:
    LogFolder() {
        char pattern[] = "/tmp/kolvaro-app-XXXXXX";
        Folder = mkdtemp(pattern) != nullptr ? pattern : "";
    }
    ~LogFolder() {
        if (!Folder.empty())
            std::filesystem::remove_all(Folder);
    }
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;
    std::string Path(const std::string& name) const { return Folder + "/" + name; }

private:
    std::string Folder;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KolvaroCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
    }
};

TEST_F(KolvaroCommandLine, HelpVersionAndUsageErrorsNeedNoDisplay) {
    const std::string tryHelp = "Try 'kolvaro --help' for more information.\n";
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string OutputStart; // standard output begins with it
        std::string Error;       // standard error, whole
    };
    const std::vector<Case> cases{
        {"Help", {"--help"}, 0, "Usage: kolvaro [options] [FILE]\n", ""},
        {"ShortHelp", {"-h"}, 0, "Usage: kolvaro [options] [FILE]\n", ""},
        {"HelpBeforeTwoFiles", {"--help", "a.csv", "b.csv"}, 0, "Usage: kolvaro", ""},
        {"Version", {"--version"}, 0, "kolvaro " KOLVARO_VERSION "\n", ""},
        {"ShortVersion", {"-v"}, 0, "kolvaro " KOLVARO_VERSION "\n", ""},
        {"UnknownOption",
         {"--frobnicate"},
         2,
         "",
         "kolvaro: Unknown option 'frobnicate'.\n" + tryHelp},
        {"UnknownShortOption", {"-x", "a.csv"}, 2, "", "kolvaro: Unknown option 'x'.\n" + tryHelp},
        {"QtOptionWithoutItsValue",
         {"-platform"},
         2,
         "",
         "kolvaro: Missing value after '-platform'.\n" + tryHelp},
        {"TwoFiles",
         {"a.csv", "b.csv"},
         2,
         "",
         "kolvaro: one FILE at a time: the window holds one sample (kolvaro-calc takes "
         "several)\n" +
             tryHelp},
    };
    const LogFolder logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> argv{KOLVARO_PROGRAM};
        argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
        const std::string errorLog = logs.Path(std::string(c.Name) + ".err");
        const CommandResult run = RunCommand(argv, 20, errorLog);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_TRUE(run.Output.starts_with(c.OutputStart)) << run.Output;
        if (c.OutputStart.empty()) {
            EXPECT_EQ(run.Output, "");
        }
        EXPECT_EQ(ReadAll(errorLog), c.Error);
    }
}

TEST_F(KolvaroCommandLine, HelpNamesTheOptionsAndTheFile) {
    const CommandResult run = RunCommand({KOLVARO_PROGRAM, "--help"}, 20);
    ASSERT_EQ(run.ExitCode, 0);
    for (const char* text : {"-h, --help", "-v, --version", "FILE"})
        EXPECT_NE(run.Output.find(text), std::string::npos) << text;
    EXPECT_EQ(run.Output.find("<executable_name>"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("-platform"), std::string::npos) << "Qt's options stay hidden";
}

// The window opens with the message box, and standard error names the file and its problem.
TEST_F(KolvaroCommandLine, AFileThatCannotBeReadIsNamedOnStandardError) {
    const LogFolder logs;
    std::ofstream(logs.Path("three-fields.csv")) << "0,0.04\n4,0.075,12\n";
    struct Case {
        const char* Name;
        std::string File;
        std::string Line;
    };
    const std::vector<Case> cases{
        {"Missing", logs.Path("missing.csv"),
         "kolvaro: The file " + logs.Path("missing.csv") +
             " cannot be read as a sample: cannot open file: No such file or directory\n"},
        {"NotASample", logs.Path("three-fields.csv"),
         "kolvaro: The file " + logs.Path("three-fields.csv") +
             " cannot be read as a sample: line 2: more than two fields (expected % Finer and "
             "Grain Dia. (mm))\n"},
    };
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string log = logs.Path(std::string(c.Name) + ".log");
        ChildProcess program({KOLVARO_PROGRAM, c.File}, log);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ReadAll(log).find(c.Line) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_NE(ReadAll(log).find(c.Line), std::string::npos) << ReadAll(log);
        EXPECT_TRUE(program.Running()) << "the window stays open, with the message box";
    }
}

} // namespace
} // namespace Kolvaro::Testing
