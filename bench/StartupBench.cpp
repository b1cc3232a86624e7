// Whole processes from their start: the main window to its first paint beside a bare Qt window
// (BareWindow.cpp, empty and with one label), and kolvaro-calc on one sample file beside a program
// that only loads the same Qt modules (EmptyQtProgram.cpp). The window pairs need an X display: run
// the bench under xvfb-run -a. Each pair alternates in one run, so that the machine's load falls on
// both alike.

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program's exit status, -1 when it could not be started; its output is discarded.
int RunOnce(std::vector<std::string> args, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment(extraEnvironment);
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void Spawn(benchmark::State& state, const std::vector<std::string>& args,
           const std::vector<std::string>& environment) {
    for (auto _ : state) {
        if (RunOnce(args, environment) != 0) {
            state.SkipWithError("the program did not end as expected");
            break;
        }
    }
}

// To the first paint: the preloaded FirstPaintExit ends the program there.
void BM_FirstPaint(benchmark::State& state, std::vector<std::string> program) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display: run under xvfb-run -a");
        return;
    }
    Spawn(state, program,
          {std::string("LD_PRELOAD=") + KOLVARO_FIRST_PAINT_EXIT, "QT_QPA_PLATFORM=xcb"});
}

BENCHMARK_CAPTURE(BM_FirstPaint, bare_window, {KOLVARO_BARE_WINDOW})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10);
BENCHMARK_CAPTURE(BM_FirstPaint, bare_window_with_label, {KOLVARO_BARE_WINDOW, "--label"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10);
BENCHMARK_CAPTURE(BM_FirstPaint, kolvaro, {KOLVARO_EXECUTABLE})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10);

void BM_EmptyQtProgram(benchmark::State& state) {
    Spawn(state, {KOLVARO_EMPTY_QT_PROGRAM}, {});
}
void BM_KolvaroCalcOneFile(benchmark::State& state) {
    Spawn(state, {KOLVARO_CALC_EXECUTABLE, KOLVARO_SAMPLE_FILE}, {});
}

BENCHMARK(BM_EmptyQtProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);
BENCHMARK(BM_KolvaroCalcOneFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);

} // namespace
