// Replays the committed fuzz corpora and every crasher found so far through the harnesses,
// without the fuzzer runtime, on every test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzHarness.h"

namespace Kolvaro::Fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(const std::string& target) {
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(KOLVARO_FUZZ_DIR) / folder / target;
        if (fs::exists(dir))
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                    inputs.push_back(entry.path());
    }
    return inputs;
}

void Replay(const std::string& target, void (*harness)(const std::uint8_t*, std::size_t)) {
    const std::vector<fs::path> inputs = InputsOf(target);
    ASSERT_FALSE(inputs.empty()) << "no inputs for " << target;
    for (const fs::path& path : inputs) {
        SCOPED_TRACE(path.string());
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(FuzzRegressions, Calculation) {
    Replay("calculation", FuzzCalculation);
}
TEST(FuzzRegressions, SampleFile) {
    Replay("sample_file", FuzzSampleFile);
}
TEST(FuzzRegressions, CurveChart) {
    Replay("curve_chart", FuzzCurveChart);
}
TEST(FuzzRegressions, LabTable) {
    Replay("lab_table", FuzzLabTable);
}
TEST(FuzzRegressions, FormRoundTrip) {
    Replay("form_round_trip", FuzzFormRoundTrip);
}
TEST(FuzzRegressions, Ags4) {
    Replay("ags4", FuzzAgs4);
}
#ifdef KOLVARO_FUZZ_SPREADSHEET
TEST(FuzzRegressions, SpreadsheetSheet) {
    Replay("spreadsheet_sheet", FuzzSpreadsheetSheet);
}
#endif

} // namespace
} // namespace Kolvaro::Fuzz
