#include "tests/fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Kolvaro::Fuzz::FuzzAgs4(data, size);
    return 0;
}
