#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/OutputWriter.h"
#include "cli/SampleFile.h"
#include "cli/SampleRun.h"
#include "tests/fuzz/FuzzHarness.h"

namespace Kolvaro::Fuzz {

namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

} // namespace

void FuzzSampleFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SampleRows rows = ParseSampleText(text);
    if (!rows.Error.empty())
        return;
    if (rows.RowCount < 0 || rows.RowCount > MaxSieveRows)
        Broken("more rows than the form has");
    for (int i = rows.RowCount; i < MaxSieveRows; ++i)
        if (!rows.Input.Percent[static_cast<std::size_t>(i)].empty() ||
            !rows.Input.Dia[static_cast<std::size_t>(i)].empty())
            Broken("texts beyond the rows read");

    const SampleOutcome outcome = RunSample("fuzz", rows, CliOptions{});
    for (OutputFormat format : {OutputFormat::Text, OutputFormat::Json, OutputFormat::Csv}) {
        std::ostringstream out;
        MakeOutputWriter(format, out)->Write(outcome);
        const std::string written = out.str();
        if (!outcome.Error &&
            (written.find("nan") != std::string::npos || written.find("inf") != std::string::npos ||
             written.find("NaN") != std::string::npos))
            Broken("a successful sample wrote a value that is not a number");
    }
}

} // namespace Kolvaro::Fuzz
