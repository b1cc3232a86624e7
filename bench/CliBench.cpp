// kolvaro-calc as a lab script runs it: one call on 10,000 sample files, output discarded.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/EightRowSample.h"

extern char** environ;

namespace {

constexpr int SampleCount = 10000;

// The eight-row sample as a comma-separated file, up to the last diameter, which each file
// varies.
std::string EightRowWithoutLastDiameter() {
    std::string text = Kolvaro::Testing::EightRowFileText(',');
    text.erase(text.rfind(',') + 1);
    return text;
}

// 10,000 valid samples of 8 to 11 rows, each a little different, in a fresh temporary folder.
class SampleFolder {
public:
    SampleFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kolvaro-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Folder = pattern;
        const std::vector<std::string> shapes{
            EightRowWithoutLastDiameter(),
            "0 0.002\n3 0.005\n8 0.01\n15 0.02\n24 0.045\n30 0.075\n48 0.106\n72 0.15\n88 0.25\n"
            "97 0.425\n100 ",
            "% Finer;Grain Dia. (mm)\n0;0.15\n2;0.3\n6;0.6\n12;1.18\n20;2.36\n30;4.75\n42;9.5\n"
            "55;19\n78;37.5\n93;63\n100;",
        };
        const std::vector<double> lastDiameters{6.3, 0.85, 75.0};
        for (int i = 0; i < SampleCount; ++i) {
            const auto shape = static_cast<std::size_t>(i % 3);
            const std::string path = (Folder / ("sample-" + std::to_string(i) + ".txt")).string();
            std::ofstream(path) << shapes[shape] << lastDiameters[shape] * (1.0 + i * 1e-4) << "\n";
            Paths.push_back(path);
        }
    }
    ~SampleFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    std::vector<std::string> Paths;

private:
    std::filesystem::path Folder;
};

int RunOnce(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void BM_KolvaroCalcTenThousandFiles(benchmark::State& state, const char* format) {
    static const SampleFolder samples;
    std::vector<std::string> args{KOLVARO_CALC_EXECUTABLE, "--format", format};
    args.insert(args.end(), samples.Paths.begin(), samples.Paths.end());
    for (auto _ : state) {
        if (RunOnce(args) != 0) {
            state.SkipWithError("kolvaro-calc did not succeed on every sample");
            break;
        }
    }
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(SampleCount) *
                                                         static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_KolvaroCalcTenThousandFiles, text, "text")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KolvaroCalcTenThousandFiles, json, "json")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KolvaroCalcTenThousandFiles, csv, "csv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
