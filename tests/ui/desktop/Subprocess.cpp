#include "tests/ui/desktop/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

namespace Kolvaro::Testing {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

std::vector<char*> ArgumentVector(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// In the child after fork: own process group, the given output, then exec.
[[noreturn]] void Exec(const std::vector<std::string>& argv, int out, int err, int keepFd) {
    setpgid(0, 0);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    if (out >= 0)
        dup2(out, STDOUT_FILENO);
    if (err >= 0)
        dup2(err, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    std::vector<char*> args = ArgumentVector(argv);
    execvp(args[0], args.data());
    _exit(127);
}

void StopGroup(pid_t id) {
    kill(-id, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (Clock::now() < deadline) {
        if (waitpid(id, &status, WNOHANG) == id) {
            kill(-id, SIGKILL); // what it started and left behind
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-id, SIGKILL);
    waitpid(id, &status, 0);
}

} // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, double timeoutSeconds,
                         const std::string& errorLog) {
    CommandResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    const int err = errorLog.empty() ? open("/dev/null", O_WRONLY)
                                     : open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const pid_t id = fork();
    if (id == 0)
        Exec(argv, pipeFds[1], err, -1);
    close(pipeFds[1]);
    close(err);
    if (id < 0) {
        close(pipeFds[0]);
        return result;
    }
    const auto deadline = Clock::now() + Millis(timeoutSeconds);
    char buffer[4096];
    bool timedOut = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd poller{pipeFds[0], POLLIN, 0};
        if (poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.Output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    if (timedOut) {
        StopGroup(id);
        return result;
    }
    int status = 0;
    waitpid(id, &status, 0);
    result.ExitCode = ExitCodeOf(status);
    return result;
}

bool HaveProgram(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logFile,
                           int keepFd) {
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    Id = fork();
    if (Id == 0)
        Exec(argv, log, log, keepFd);
    close(log);
    if (Id > 0)
        setpgid(Id, Id); // also from here, so that a Stop right away reaches the group
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Running() {
    return WaitForExit(0) == -1 && Id > 0;
}

int ChildProcess::WaitForExit(double timeoutSeconds) {
    if (Id <= 0)
        return Status;
    const auto deadline = Clock::now() + Millis(timeoutSeconds);
    for (;;) {
        int status = 0;
        if (waitpid(Id, &status, WNOHANG) == Id) {
            Status = ExitCodeOf(status);
            kill(-Id, SIGKILL); // anything of its group that outlived it
            Id = -1;
            return Status;
        }
        if (Clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ChildProcess::Stop() {
    if (Id <= 0)
        return;
    StopGroup(Id);
    Id = -1;
}

std::string ReadLine(int fd, double timeoutSeconds) {
    std::string line;
    const auto deadline = Clock::now() + Millis(timeoutSeconds);
    while (Clock::now() < deadline) {
        pollfd poller{fd, POLLIN, 0};
        if (poll(&poller, 1, 50) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return line;
        line.push_back(c);
    }
    return line;
}

} // namespace Kolvaro::Testing
