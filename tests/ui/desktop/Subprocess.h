#pragma once
// Programs that the desktop tests start: services that run until stopped, and commands that
// run to their end. Every program runs in a process group of its own, so that stopping it also
// stops what it started (a bus daemon's activated services, for example).

#include <sys/types.h>

#include <string>
#include <vector>

namespace Kolvaro::Testing {

struct CommandResult {
    int ExitCode = -1;  // -1: did not end within its time, or could not be started
    std::string Output; // standard output
};

// Runs argv[0] (looked up in PATH) to its end; standard error goes to errorLog when given.
CommandResult RunCommand(const std::vector<std::string>& argv, double timeoutSeconds = 10,
                         const std::string& errorLog = {});

// True when program is an executable file or found in PATH.
bool HaveProgram(const std::string& program);

class ChildProcess {
public:
    // Starts argv; its output goes to logFile. keepFd, when not -1, stays open in the child
    // (a pipe's write end that the program is told about on its command line).
    ChildProcess(const std::vector<std::string>& argv, const std::string& logFile, int keepFd = -1);
    ~ChildProcess(); // stops the process group if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return Id > 0; }
    bool Running();
    // Waits for the program's end: its exit code, 128 + signal when killed, or -1 when it
    // still runs after timeoutSeconds.
    int WaitForExit(double timeoutSeconds);
    // SIGTERM to the process group, then SIGKILL after a grace time; waits for the program.
    void Stop();

private:
    pid_t Id = -1;
    int Status = -1; // exit code once ended
};

// Reads one line from fd within timeoutSeconds (for -displayfd and --print-address).
std::string ReadLine(int fd, double timeoutSeconds);

} // namespace Kolvaro::Testing
