#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Kolvaro::Fuzz::FuzzCurveChart(data, size);
    return 0;
}
