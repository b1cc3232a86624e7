// The soil's description in kolvaro-calc's JSON and CSV: every value of the description, after
// the existing keys and columns, exactly as the describe library gives it.

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/OutputWriter.h"
#include "cli/SampleRun.h"
#include "describe/SoilDescription.h"
#include "samplefile/SampleFile.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json;
using CliTesting::ExamplePath;
using CliTesting::RunKolvaroCalc;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

SoilDescription DescriptionOf(const std::string& fileText) {
    const SampleOutcome outcome = RunSample("x", ParseSampleText(fileText), {});
    EXPECT_FALSE(outcome.Error.has_value());
    const std::optional<SoilDescription> description = DescribeSoil(outcome.State.Curve);
    EXPECT_TRUE(description.has_value());
    return description.value_or(SoilDescription{});
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ExpectReading(const Json& json, const char* valueKey, const CurveReading& reading) {
    EXPECT_EQ(Bits(json[valueKey].get<double>()), Bits(reading.Value));
    EXPECT_EQ(json["extrapolated"], reading.Extrapolated());
    EXPECT_EQ(json["span"], CurveSpanKey(reading.Span));
}

// Each value of the JSON object against the library's own, bit for bit.
void ExpectDescription(const Json& json, const SoilDescription& expected) {
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"d5", "d10", "d16", "d25", "d30", "d50", "d60", "d75",
                                              "d84", "d90", "d95", "Cu", "Cc", "fines", "gravel",
                                              "uscs", "iso14688", "folkWard"}));
    const GradationValues& values = expected.Gradation;
    for (const DValueField& field : DValueFields) {
        SCOPED_TRACE(field.Key);
        ExpectReading(json[field.Key], "mm", values.*field.Reading);
    }
    EXPECT_EQ(Bits(json["Cu"].get<double>()), Bits(*values.Cu));
    EXPECT_EQ(Bits(json["Cc"].get<double>()), Bits(*values.Cc));
    ExpectReading(json["fines"], "fraction", values.Fines);
    ExpectReading(json["gravel"], "fraction", values.Gravel);

    const Json& uscs = json["uscs"];
    EXPECT_EQ(uscs["symbol"], expected.Uscs.Symbol);
    EXPECT_EQ(uscs["name"], expected.Uscs.NameText());
    EXPECT_EQ(uscs["needsAtterbergLimits"], expected.Uscs.NeedsAtterbergLimits);
    EXPECT_EQ(Bits(uscs["fines"].get<double>()), Bits(expected.UscsBasis.Fines));
    EXPECT_EQ(Bits(uscs["sand"].get<double>()), Bits(expected.UscsBasis.Sand));
    EXPECT_EQ(Bits(uscs["gravel"].get<double>()), Bits(expected.UscsBasis.Gravel));

    const Json& iso = json["iso14688"];
    EXPECT_EQ(iso["name"], expected.Iso.Name);
    EXPECT_EQ(iso["grading"], expected.Iso.Grading);
    EXPECT_EQ(iso["text"], expected.Iso.Text());
    for (std::size_t i = 0; i < IsoSizeScale::Fractions.size(); ++i)
        EXPECT_EQ(Bits(iso["shares"][IsoSizeScale::Fractions[i].Symbol].get<double>()),
                  Bits(expected.IsoBasis.Fractions[i]));
    for (std::size_t i = 0; i < IsoSizeScale::Subfractions.size(); ++i)
        EXPECT_EQ(Bits(iso["shares"][IsoSizeScale::Subfractions[i].Symbol].get<double>()),
                  Bits(expected.IsoBasis.Subfractions[i]));

    ASSERT_TRUE(expected.FolkWard.has_value());
    const FolkWardStatistics& s = *expected.FolkWard;
    const Json& folkWard = json["folkWard"];
    const std::pair<const char*, double> numbers[] = {{"meanPhi", s.MeanPhi},
                                                      {"sortingPhi", s.SortingPhi},
                                                      {"skewnessPhi", s.SkewnessPhi},
                                                      {"kurtosis", s.Kurtosis},
                                                      {"meanMm", s.MeanMm},
                                                      {"sortingGeometric", s.SortingGeometric},
                                                      {"skewnessGeometric", s.SkewnessGeometric}};
    for (const auto& [key, value] : numbers)
        EXPECT_EQ(Bits(folkWard[key].get<double>()), Bits(value)) << key;
    EXPECT_EQ(folkWard["sortingClass"], s.SortingClass);
    EXPECT_EQ(folkWard["skewnessClass"], s.SkewnessClass);
    EXPECT_EQ(folkWard["kurtosisClass"], s.KurtosisClass);
    EXPECT_EQ(folkWard["meanWentworthClass"], s.MeanGrade);
    EXPECT_EQ(folkWard["extrapolated"], s.RestsOnExtrapolation);
}

// The samples a user has at hand, with what a reader of the JSON sees for each; the names and
// classes as the description tests check them by hand.
TEST(DescriptionOutput, JsonOfTheEightRowSampleAndTheExamples) {
    const struct {
        const char* File;
        const char* UscsSymbol;
        bool NeedsAtterbergLimits;
        const char* IsoText;
        const char* SortingClass;
        const char* MeanGrade;
        // Keys whose reading lies beyond a measured row, or whose statistics rest on one.
        std::vector<std::string> Extrapolated;
    } rows[] = {
        {"eight-row-sample.csv",
         "SP",
         false,
         "slightly gravelly medium to coarse SAND, poorly graded",
         "poorly sorted",
         "coarse sand",
         {"d95", "gravel", "folkWard"}},
        {"fine-sand-with-silt.txt",
         "SM or SC",
         true,
         "silty fine SAND",
         "poorly sorted",
         "very fine sand",
         {}},
        {"sandy-gravel.txt",
         "GW",
         false,
         "slightly sandy medium to coarse GRAVEL with cobbles, well graded",
         "very poorly sorted",
         "pebble",
         {"d95", "folkWard"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.File);
        const std::string path = ExamplePath(row.File);
        const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", path});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const Json line = Json::parse(run.Out);
        // After every existing key, before the further methods' list, which comes last.
        std::string lastKey;
        std::string keyBefore;
        for (const auto& item : line.items()) {
            keyBefore = lastKey;
            lastKey = item.key();
        }
        EXPECT_EQ(keyBefore, "description") << "after every existing key";
        EXPECT_EQ(lastKey, "furtherMethods");
        const Json& json = line["description"];
        ExpectDescription(json, DescriptionOf(FileText(path)));

        EXPECT_EQ(json["uscs"]["symbol"], row.UscsSymbol);
        EXPECT_EQ(json["uscs"]["needsAtterbergLimits"], row.NeedsAtterbergLimits);
        EXPECT_EQ(json["iso14688"]["text"], row.IsoText);
        EXPECT_EQ(json["folkWard"]["sortingClass"], row.SortingClass);
        EXPECT_EQ(json["folkWard"]["meanWentworthClass"], row.MeanGrade);
        std::vector<std::string> extrapolated;
        for (const auto& item : json.items())
            if (item.value().is_object() && item.value().value("extrapolated", false))
                extrapolated.push_back(item.key());
        EXPECT_EQ(extrapolated, row.Extrapolated);
    }
}

TEST(DescriptionOutput, JsonOfTheEightRowSampleByHand) {
    const CliTesting::CliRun run =
        RunKolvaroCalc({"--format", "json", "-"}, Testing::EightRowFileText(' '));
    ASSERT_EQ(run.ExitCode, 0);
    const Json json = Json::parse(run.Out)["description"];
    // d10 and d60 are the form's; Cu is its uniformity U = 5.107.
    EXPECT_NEAR(json["d10"]["mm"].get<double>(), 0.12613, 0.5e-5);
    EXPECT_NEAR(json["d60"]["mm"].get<double>(), 0.64418, 0.5e-5);
    EXPECT_NEAR(json["Cu"].get<double>(), 5.1071, 0.5e-4);
    // 4 % passes the 0.075 mm sieve: a row of the sample, so read, not extrapolated.
    EXPECT_EQ(json["fines"]["fraction"], 0.04);
    EXPECT_EQ(json["fines"]["span"], "measured");
    // d95 lies between the 92 % row (2 mm) and the closing 100 % row (6.3 mm).
    EXPECT_EQ(json["d95"]["span"], "above last row");
    EXPECT_EQ(json["uscs"]["name"], "poorly graded sand");
    EXPECT_EQ(json["folkWard"]["kurtosisClass"], "mesokurtic");
}

// The main values as columns after the error and the water's; a failed sample leaves them
// empty.
TEST(DescriptionOutput, CsvColumnsAfterTheError) {
    const CliTesting::ScratchFolder folder;
    const std::string bad = folder.Write("bad.txt", "0 0.1\n10 0.2\n90 0.3\n");
    std::vector<std::string> args{"--format", "csv"};
    const char* const examples[] = {"eight-row-sample.csv", "fine-sand-with-silt.txt",
                                    "sandy-gravel.txt"};
    for (const char* name : examples)
        args.push_back(ExamplePath(name));
    args.push_back(bad);
    const CliTesting::CliRun run = RunKolvaroCalc(args);
    EXPECT_EQ(run.ExitCode, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 5u);
    const std::string header =
        ",K_geometric_mean,d50,Cc,uscs,iso_name,mean_phi,sorting_phi,sorting_class";
    // The further methods' columns follow (FurtherMethodsOutputTest).
    EXPECT_NE(lines[0].find(header + ",K_Hazen simplified,"), std::string::npos) << lines[0];
    for (std::size_t i = 0; i < std::size(examples); ++i) {
        SCOPED_TRACE(examples[i]);
        const SoilDescription d = DescriptionOf(FileText(ExamplePath(examples[i])));
        const std::string iso = d.Iso.Text();
        const std::string columns =
            "," + RoundTripNumber(d.Gradation.D50.Value) + "," + RoundTripNumber(*d.Gradation.Cc) +
            "," + d.Uscs.SymbolText() + "," +
            (iso.find(',') != std::string::npos ? "\"" + iso + "\"" : iso) + "," +
            RoundTripNumber(d.FolkWard->MeanPhi) + "," + RoundTripNumber(d.FolkWard->SortingPhi) +
            "," + d.FolkWard->SortingClass;
        ASSERT_GT(lines[i + 1].size(), columns.size());
        EXPECT_NE(lines[i + 1].find(columns + ","), std::string::npos) << lines[i + 1];
    }
    EXPECT_NE(lines[1].find(",0.4881968008737399,0.9539675677163773,SP,"), std::string::npos);
    EXPECT_EQ(lines[4],
              bad + ",,,,,,,,,,,,,,,The last percent must be 100 !,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
}

} // namespace
} // namespace Kolvaro
