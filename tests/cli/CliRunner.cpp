#include "tests/cli/CliRunner.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kolvaro::CliTesting {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kolvaro-cli-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder");
    }
    Folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path path = Folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

namespace {

// Runs the program with standard output on outPath, or closed when it is empty.
CliRun Spawn(const std::vector<std::string>& args, const std::string& stdinText,
             const std::string& outPath) {
    const ScratchFolder streams;
    const std::string inPath = streams.Write("stdin", stdinText);
    const std::string errPath = (streams.Path() / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    if (outPath.empty()) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argStrings{KOLVARO_CALC_EXECUTABLE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Err = ReadAll(errPath);
    return run;
}

} // namespace

CliRun RunKolvaroCalc(const std::vector<std::string>& args, const std::string& stdinText) {
    const ScratchFolder streams;
    const std::string outPath = (streams.Path() / "stdout").string();
    CliRun run = Spawn(args, stdinText, outPath);
    run.Out = ReadAll(outPath);
    return run;
}

CliRun RunKolvaroCalcWritingTo(const std::string& outPath, const std::vector<std::string>& args) {
    return Spawn(args, {}, outPath);
}

std::string ExamplePath(const std::string& name) {
    return (std::filesystem::path(KOLVARO_EXAMPLES_DIR) / name).string();
}

} // namespace Kolvaro::CliTesting
