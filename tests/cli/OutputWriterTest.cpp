// The number output of the three writers, on a record whose values the engine left as -0.

#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/CalcState.h"
#include "calc/FurtherMethods.h"
#include "calc/NumberText.h"
#include "cli/OutputWriter.h"
#include "cli/SampleRun.h"
#include "samplefile/SampleFile.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Porosity "-0" makes PorosityUsed, four Phi and their K a negative zero; a factor "-0"
// makes Hazen's or Uma's K one.
SampleOutcome NegativeZeroSample() {
    CliOptions options;
    options.Porosity = "-0";
    options.HazenFactor = "-0";
    options.UmaFactor = "-0";
    return RunSample("s.csv", ParseSampleText(Testing::EightRowFileText()), options);
}

std::string Written(OutputFormat format, const SampleOutcome& outcome) {
    std::ostringstream out;
    MakeOutputWriter(format, out)->Write(outcome);
    return out.str();
}

TEST(OutputWriter, NegativeZeroIsWrittenAsZero) {
    const SampleOutcome sample = NegativeZeroSample();
    ASSERT_FALSE(sample.Error.has_value());
    const CalcState& s = sample.State;
    ASSERT_TRUE(std::signbit(s.PorosityUsed) && s.PorosityUsed == 0.0) << "the record holds -0";
    for (int number : {Hazen, Sauerbrei, Kruger, Kozeny, Uma}) {
        ASSERT_TRUE(std::signbit(s.Methods.Method(number).K)) << number;
    }
    // K is 0 for these seven methods: -0 for five, +0 for Slichter and Zunker; in JSON also for
    // the five further methods whose porosity function is 0 at n = 0.
    constexpr std::size_t ZeroKs = 7;
    constexpr std::size_t FurtherZeroKs = 5;

    const struct {
        const char* name;
        OutputFormat format;
        std::vector<std::pair<std::string, std::size_t>> counts; // text, how often it occurs
    } cases[] = {
        {"text: Scientific", OutputFormat::Text, {{" 0.00E+00 ", ZeroKs}, {"-0.00E+00", 0}}},
        {"json: every number",
         OutputFormat::Json,
         {{"\"porosity\":0,", 1},
          {"\"K\":0,", ZeroKs + FurtherZeroKs},
          {"\"phi\":0,", 6},
          {":-0,", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Written(c.format, sample);
        for (const auto& [part, count] : c.counts) {
            EXPECT_EQ(Occurrences(text, part), count) << part << " in\n" << text;
        }
    }

    // CSV: d10, d60, uniformity, porosity, K of methods 1..10, the empty error, no temperature,
    // the fixed viscosity and the description's columns.
    const std::string csv = Written(OutputFormat::Csv, sample);
    const std::string expected = "s.csv," + RoundTripNumber(s.D10) + "," + RoundTripNumber(s.D60) +
                                 "," + RoundTripNumber(s.UniformityRatio) + ",0,0,0," +
                                 RoundTripNumber(s.Methods.Method(3).K) + "," +
                                 RoundTripNumber(s.Methods.Method(4).K) + ",0,0,0,0,0," +
                                 RoundTripNumber(s.Methods.Method(10).K) + ",,,1.14";
    const std::string line = csv.substr(csv.find('\n') + 1);
    EXPECT_EQ(line.substr(0, expected.size()), expected);
    EXPECT_EQ(line.find("-0"), std::string::npos);
    // The description's columns, then the further methods'.
    EXPECT_NE(line.find(",0.4881968008737399,0.9539675677163773,SP,\"slightly gravelly "
                        "medium to coarse SAND, poorly graded\",0.992537963362039,"
                        "1.5541756781321956,poorly sorted,"),
              std::string::npos)
        << line;
    // The further methods last: Kozeny-Carman, Carrier, Zamarin, Barr and Chapuis give 0.
    std::string further;
    int zeros = 0;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(s)) {
        further += "," + RoundTripNumber(WithoutNegativeZero(*result.K));
        zeros += *result.K == 0.0 ? 1 : 0;
    }
    EXPECT_EQ(zeros, static_cast<int>(FurtherZeroKs)) << further;
    EXPECT_TRUE(line.ends_with(further + "\n")) << line;
}

} // namespace
} // namespace Kolvaro

namespace Kolvaro {
namespace {

// The "file" value of a failed sample's JSON line, as it stands between the key and ",\"ok\"".
std::string JsonFileValue(const std::string& file) {
    SampleOutcome outcome;
    outcome.File = file;
    outcome.Error = CalcError{.Message = "m", .Focus = {}};
    const std::string line = Written(OutputFormat::Json, outcome);
    const std::string key = "{\"file\":";
    const std::size_t end = line.find(",\"ok\":");
    EXPECT_EQ(line.rfind(key, 0), 0u);
    return line.substr(key.size(), end - key.size());
}

// Texts that need no escaping are copied as they stand; every other text goes through
// nlohmann. Both must give what nlohmann gives (for texts without the controls and separators
// that the writer escapes further): UTF-8 at each boundary of its forms, and the ill-formed
// sequences that nlohmann replaces.
TEST(OutputWriter, JsonTextsAsNlohmannWritesThem) {
    const std::string texts[] = {
        "",
        "plain.csv",
        "exactly8",
        "with \"quotes\" and \\ back",
        "tab\there",
        "\xc2\xa0 no-break space",
        "\xdf\xbf", // U+07FF
        "\xe0\xa0\x80",
        "\xed\x9f\xbf",     // U+D7FF, before the surrogates
        "\xee\x80\x80",     // U+E000, after them
        "\xef\xbf\xbf",     // U+FFFF
        "\xf0\x90\x80\x80", // U+10000
        "\xf4\x8f\xbf\xbf", // U+10FFFF
        "0.13 \xe2\x89\xa4 d10 \xe2\x89\xa4 1.98 mm, a long text of many words past eight bytes",
        "\xc0\x80",         // overlong
        "\xc1\xbf",         // overlong
        "\xe0\x80\x80",     // overlong
        "\xed\xa0\x80",     // a surrogate
        "\xf0\x80\x80\x80", // overlong
        "\xf4\x90\x80\x80", // past U+10FFFF
        "\xf5\x80\x80\x80",
        "\xff",
        "\x80 lone continuation",
        "cut \xe2\x82",
        "cut at the end \xf0\x9f\x98",
        "abcdefg\xe2\x82\xac", // the euro sign right after eight plain bytes
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(
            JsonFileValue(text),
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

} // namespace
} // namespace Kolvaro
