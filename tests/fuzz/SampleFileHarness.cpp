#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/NumberText.h"
#include "cli/OutputWriter.h"
#include "cli/SampleRun.h"
#include "samplefile/SampleFields.h"
#include "samplefile/SampleFile.h"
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

    // What the window saves of this sample reads back as the same sample.
    const SampleRows saved = ParseSampleText(FormatSampleText(rows));
    if (!saved.Error.empty())
        Broken("a saved sample cannot be read back");
    for (std::size_t i = 0; i < MaxSieveRows; ++i)
        if (saved.Input.Percent[i] != rows.Input.Percent[i] ||
            saved.Input.Dia[i] != rows.Input.Dia[i])
            Broken("a saved row reads back changed");
    for (std::size_t i = 0; i < SampleFieldCaptions.size(); ++i)
        if (SampleFieldText(saved, i) != SampleFieldText(rows, i))
            Broken("a saved field reads back changed");

    // Saved back in the file's own form, the sample and an edited one read back exactly.
    Sample edited = rows;
    edited.Company = "Acme, \"Ltd\"";
    edited.Input.Percent[0] = "0";
    edited.Input.Dia[static_cast<std::size_t>(MaxSieveRows - 1)].clear();
    for (const Sample& sample : {static_cast<const Sample&>(rows), edited}) {
        const SampleRows again = ParseSampleText(FormatSampleTextLike(sample, text));
        if (!again.Error.empty() || static_cast<const Sample&>(again) != sample)
            Broken("a sample saved in its file's form reads back changed");
    }

    // A table of masses is written back as masses: in its file's form and in the program's
    // own, with the pan's diameter assumed and given, it reads back as the same masses.
    if (rows.Masses) {
        const PercentFinerFromMasses finer = FinerOfMasses(*rows.Masses);
        if (!finer.Error.empty())
            Broken("masses read from a file give no % finer");
        SampleMasses given = *rows.Masses;
        given.PanDiameter = FormatPlain(finer.PanDiameter / 2.0);
        for (const SampleMasses& masses : {*rows.Masses, given}) {
            if (!FinerOfMasses(masses).Error.empty())
                continue; // a diameter too small to hold
            for (const std::string& written :
                 {FormatMassesTextLike(edited, masses, text), FormatMassesText(edited, masses)}) {
                const SampleRows again = ParseSampleText(written);
                Sample fields = again;
                fields.Input = edited.Input;
                if (!again.Error.empty() || again.Masses != masses || fields != edited)
                    Broken("masses written back read back changed");
            }
        }
    }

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
