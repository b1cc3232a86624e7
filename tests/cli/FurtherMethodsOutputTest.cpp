// The further methods in kolvaro-calc's JSON and CSV, against the engine, and the choice of
// the methods the headline mean is over (--mean-over).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/FurtherMethodData.h"
#include "calc/FurtherMethods.h"
#include "cli/OutputWriter.h"
#include "cli/SampleRun.h"
#include "samplefile/SampleFile.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json;
using CliTesting::RunKolvaroCalc;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The fields of a CSV line; a quoted field may hold commas (the ISO soil name does).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::array<FurtherMethodResult, FurtherMethodCount> EngineResults(const std::string& text) {
    const SampleOutcome outcome = RunSample("in-process", ParseSampleText(text), {});
    EXPECT_FALSE(outcome.Error.has_value());
    return ComputeFurtherMethods(outcome.State);
}

const std::string EightRowText = Testing::EightRowFileText(' ');

// d50 more than 5.44 times d10: Alyamani & Sen gives no value.
const std::string WideCurve = "0 0.01\n10 0.02\n50 1\n100 2\n";

TEST(FurtherMethodsOutput, JsonListsEveryFurtherMethodAsTheEngineGivesIt) {
    for (const std::string& text : {EightRowText, WideCurve}) {
        SCOPED_TRACE(text);
        const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", "-"}, text);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const Json line = Json::parse(run.Out);
        ASSERT_EQ(line["methods"].size(), 10u); // the ten keep their list
        const Json& further = line["furtherMethods"];
        const auto results = EngineResults(text);
        ASSERT_EQ(further.size(), results.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            const FurtherMethodResult& result = results[i];
            const Json& method = further[i];
            SCOPED_TRACE(std::string(result.Name));
            std::vector<std::string> keys;
            for (const auto& item : method.items())
                keys.push_back(item.key());
            EXPECT_EQ(keys, (std::vector<std::string>{"name", "K", "refusal", "diameters",
                                                      "parameters", "range", "rangeVerdict",
                                                      "rangeReason", "usesRunWater", "citation"}));
            EXPECT_EQ(method["name"], std::string(result.Name));
            if (result.K) {
                EXPECT_EQ(method["K"].get<double>(), *result.K); // bit for bit
                EXPECT_TRUE(method["refusal"].is_null());
            } else {
                EXPECT_TRUE(method["K"].is_null());
                EXPECT_EQ(method["refusal"], result.Refusal);
                EXPECT_FALSE(result.Refusal.empty());
            }
            ASSERT_EQ(method["diameters"].size(), result.Diameters.size());
            for (const FurtherValue& value : result.Diameters)
                EXPECT_EQ(method["diameters"][std::string(value.Symbol)].get<double>(),
                          value.Value);
            for (const FurtherValue& value : result.Parameters)
                EXPECT_EQ(method["parameters"][std::string(value.Symbol)].get<double>(),
                          value.Value);
            EXPECT_EQ(method["range"], std::string(FurtherMethodData[i].RangeText));
            EXPECT_EQ(method["rangeVerdict"], FurtherRangeKindKey(result.Verdict.Kind));
            EXPECT_EQ(method["rangeReason"], result.Verdict.Reason);
            EXPECT_EQ(method["usesRunWater"], result.UsesRunWater);
            EXPECT_EQ(method["citation"], std::string(result.CitationKey));
        }
    }
    // The refusal is there, with K null.
    const Json wide = Json::parse(RunKolvaroCalc({"--format", "json", "-"}, WideCurve).Out);
    EXPECT_EQ(wide["furtherMethods"][5]["name"], "Alyamani & Sen");
    EXPECT_TRUE(wide["furtherMethods"][5]["K"].is_null());
}

TEST(FurtherMethodsOutput, CsvHasAColumnPerFurtherMethodAfterTheError) {
    const CliTesting::CliRun run = RunKolvaroCalc({"--format", "csv", "-"}, EightRowText);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> header = Fields(lines[0]);
    const std::vector<std::string> values = Fields(lines[1]);
    // After the error column come the water's two, the ten verdicts and the mean, the soil's
    // description (seven), then the further methods'.
    constexpr std::size_t First = 18 + MethodCount + 1 + 7;
    ASSERT_EQ(header.size(), First + FurtherMethodCount);
    ASSERT_EQ(values.size(), header.size());
    EXPECT_EQ(header[15], "error");
    EXPECT_EQ(values[15], "");
    EXPECT_EQ(header[17], "viscosity");
    const auto results = EngineResults(EightRowText);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(header[First + i], "K_" + std::string(results[i].Name));
        EXPECT_EQ(values[First + i], RoundTripNumber(*results[i].K));
    }

    // A method that gives no value leaves its field empty; a failed sample, every field.
    const CliTesting::CliRun wide = RunKolvaroCalc({"--format", "csv", "-"}, WideCurve);
    EXPECT_EQ(Fields(Lines(wide.Out)[1])[First + 5], "");
    const CliTesting::CliRun bad = RunKolvaroCalc({"--format", "csv", "-"}, "0 0.1\n50 0.2\n");
    const std::vector<std::string> failed = Fields(Lines(bad.Out)[1]);
    ASSERT_EQ(failed.size(), header.size());
    EXPECT_EQ(failed[15], "The last percent must be 100 !");
    for (std::size_t i = 16; i < failed.size(); ++i) // all the later columns
        EXPECT_EQ(failed[i], "");
}

TEST(FurtherMethodsOutput, MeanOverTakesTenOrAll) {
    const struct {
        std::vector<std::string> Args;
        int ExitCode;
    } cases[] = {
        {{"--mean-over", "ten", "-"}, 0},
        {{"--mean-over", "all", "-"}, 0},
        {{"--mean-over", "some", "-"}, 2},
        {{"--mean-over"}, 2},
    };
    const CliTesting::CliRun plain = RunKolvaroCalc({"-"}, EightRowText);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[c.Args.size() > 1 ? 1 : 0]);
        const CliTesting::CliRun run = RunKolvaroCalc(c.Args, EightRowText);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        if (c.ExitCode == 0)
            EXPECT_EQ(run.Out, plain.Out); // the text output has no mean: unchanged
        else
            EXPECT_NE(run.Err.find("--mean-over"), std::string::npos) << run.Err;
    }
    EXPECT_NE(RunKolvaroCalc({"--help"}).Out.find("--mean-over SET"), std::string::npos);

    // The JSON summary says which set its mean is over; NAVFAC DM7 within its range counts
    // with all.
    const std::string navfacSand = "0 0.15\n10 0.2\n60 0.8\n100 2\n";
    const Json ten =
        Json::parse(RunKolvaroCalc({"--format", "json", "-"}, navfacSand).Out)["summary"];
    const Json all = Json::parse(
        RunKolvaroCalc({"--format", "json", "--mean-over", "all", "-"}, navfacSand).Out)["summary"];
    EXPECT_EQ(ten["meanOver"], "ten");
    EXPECT_EQ(all["meanOver"], "all");
    EXPECT_EQ(all["count"].get<int>(), ten["count"].get<int>() + 1);
    EXPECT_EQ(all["methods"].back(), "NAVFAC DM7");
    EXPECT_NE(all["geometricMean"], ten["geometricMean"]);
    // The CSV's mean column follows it, the same number as the JSON's.
    for (const auto& [set, summary] : {std::pair{"ten", ten}, std::pair{"all", all}}) {
        const std::vector<std::string> lines =
            Lines(RunKolvaroCalc({"--format", "csv", "--mean-over", set, "-"}, navfacSand).Out);
        const std::vector<std::string> header = Fields(lines[0]);
        const auto column = std::find(header.begin(), header.end(), "K_geometric_mean");
        ASSERT_NE(column, header.end());
        EXPECT_EQ(Fields(lines[1])[static_cast<std::size_t>(column - header.begin())],
                  RoundTripNumber(summary["geometricMean"].get<double>()))
            << set;
    }
}

} // namespace
} // namespace Kolvaro
