#include <string_view>

#include "import/Ags4Samples.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/ImportedSamplesCheck.h"

namespace Kolvaro::Fuzz {

void FuzzAgs4(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckImportedSamples(ReadAgs4Samples(text));
}

} // namespace Kolvaro::Fuzz
