#include "tests/fuzz/ImportedSamplesCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "calc/NumberText.h"
#include "samplefile/SampleFields.h"

namespace Kolvaro::Fuzz {
namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

bool EmptyOrNumber(const std::string& text) {
    if (text.empty()) {
        return true;
    }
    const std::optional<double> value = ParseWholeDecimal(text);
    return value && std::isfinite(*value);
}

} // namespace

void CheckImportedSamples(const ImportedSamples& samples) {
    if (!samples.Error.empty()) {
        if (!samples.Samples.empty())
            Broken("a refused import still gives samples");
        return;
    }
    for (const ImportedSample& sample : samples.Samples) {
        if (sample.Name.empty())
            Broken("a sample without a name");
        if (sample.Rows.size() > static_cast<std::size_t>(MaxSieveRows))
            Broken("a sample with more rows than the form");
        for (const SieveRowText& row : sample.Rows)
            if (!EmptyOrNumber(row.Percent) || !EmptyOrNumber(row.Dia))
                Broken("a row text that is not a number");
        const SampleRows rows = ToSampleRows(sample);
        if (!rows.Error.empty())
            Broken("an imported sample does not fit the form");
        const SampleRows saved = ParseSampleText(FormatSampleText(rows));
        if (!saved.Error.empty())
            Broken("an imported sample saved as a sample file cannot be read back");
        for (std::size_t i = 0; i < sample.Rows.size(); ++i)
            if (saved.Input.Percent[i] != sample.Rows[i].Percent ||
                saved.Input.Dia[i] != sample.Rows[i].Dia)
                Broken("an imported row reads back changed from a sample file");
        for (std::size_t i = 0; i < SampleFieldCaptions.size(); ++i)
            if (SampleFieldText(saved, i) != SampleFieldText(rows, i))
                Broken("an imported report text reads back changed from a sample file");
    }
}

} // namespace Kolvaro::Fuzz
