// The contract of the kolvaro-calc executable: outputs, failures and exit codes.

#include <bit>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/CalcState.h"
#include "cli/OutputWriter.h"
#include "cli/SampleRun.h"
#include "results/PrintableText.h"
#include "samplefile/SampleFile.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/EightRowSample.h"
#include "tests/support/FileSizeLimit.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json;
using CliTesting::ExamplePath;
using CliTesting::RunKolvaroCalc;
using CliTesting::ScratchFolder;

const std::string EightRowText = Testing::EightRowFileText(' ');

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The engine run in this process, for what the executable must reproduce exactly.
SampleOutcome EngineRun(const std::string& text, const CliOptions& options = {}) {
    return RunSample("in-process", ParseSampleText(text), options);
}

TEST(KolvaroCalcTest, EightRowSampleText) {
    const CliTesting::CliRun run = RunKolvaroCalc({ExamplePath("eight-row-sample.csv")});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "File: " + ExamplePath("eight-row-sample.csv") + "\n" +
                           R"(+3" 0%   Gravel 3%   Sand 97%   Silt 0%   Clay 0%
Uniformity [n] = 5.107
No  Method     K (cm/sec)  de (mm)   Method Applicability
1   Hazen      1.59E-02    0.1261    0.1 < de < 3, and n < 5
2   Slichter   4.49E-03    0.1261    0.01 < de < 5
3   Terzaghi   7.68E-03    0.1261    large-grain sands
4   Beyer      1.64E-02    0.1261    0.06 < de < 0.6, and 1 < n < 20
5   Sauerbrei  1.17E-02    0.1851    sand and sandy clay, and dia. < 0.5
6   Kruger     3.08E-03    0.3121    medium-grain sands, and n > 5
7   Kozeny     5.94E-02    0.2805    large-grain sands
8   Zunker     2.68E-02    0.2906    fine and medium-grain sands
9   Uma        N/A         0.1261    sandy aquifers
10  USBR       1.14E-02    0.2100    medium-grain sands, and n < 5
)");
}

TEST(KolvaroCalcTest, CompactionFactorsInText) {
    // Hazen with a factor shows de = D10 / 10; Uma with a factor shows its K.
    const CliTesting::CliRun run = RunKolvaroCalc(
        {"--hazen-factor", "100", "--uma-factor", "600", ExamplePath("eight-row-sample.csv")});
    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[4], "1   Hazen      1.59E-02    0.0126    0.1 < de < 3, and n < 5");
    EXPECT_EQ(lines[12], "9   Uma        9.55E+00    0.1261    sandy aquifers");
}

TEST(KolvaroCalcTest, EightRowSampleJson) {
    const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", "-"}, EightRowText);
    EXPECT_EQ(run.ExitCode, 0);
    ASSERT_EQ(Lines(run.Out).size(), 1u);
    const Json line = Json::parse(run.Out);

    std::vector<std::string> keys;
    for (const auto& item : line.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"file",          "ok",          "rowCount",
                                              "plus3",         "gravel",      "sand",
                                              "silt",          "clay",        "d10",
                                              "d17",           "d20",         "d60",
                                              "uniformity",    "porosity",    "porosityEstimated",
                                              "methods",       "temperature", "viscosity",
                                              "d50",           "summary",     "description",
                                              "furtherMethods"}));
    EXPECT_EQ(line["file"], "-");
    // The program's fixed water: no temperature, exactly 1.14 mm^2/s.
    EXPECT_TRUE(line["temperature"].is_null());
    EXPECT_EQ(line["viscosity"].dump(), "1.14");
    EXPECT_EQ(line["ok"], true);
    EXPECT_EQ(line["rowCount"], 8);
    EXPECT_EQ(line["porosityEstimated"], true);
    // The worked example's figures are given to five significant digits.
    EXPECT_NEAR(line["sand"].get<double>(), 0.96945, 0.5e-5);
    EXPECT_NEAR(line["d10"].get<double>(), 0.12613, 0.5e-5);
    EXPECT_EQ(line["d20"].get<double>(), 0.21);
    EXPECT_NEAR(line["porosity"].get<double>(), 0.35346, 0.5e-5);
    ASSERT_EQ(line["methods"].size(), 10u);
    EXPECT_EQ(line["methods"][0].dump(),
              R"({"number":1,"name":"Hazen","C":0.06,"phi":1.9346118143687643,)"
              R"("de":0.12613446228805716,"K":0.015891934350535954,)"
              R"("applicability":"0.1 < de < 3, and n < 5",)"
              R"("rangeVerdict":"outside","rangeReason":"U = 5.107 is not below 5",)"
              R"("permeability_m2":1.84676912942008e-11,)"
              R"("permeability_darcy":18.712387572773686})");
    EXPECT_EQ(line["methods"][1]["rangeVerdict"], "within");
    EXPECT_EQ(line["methods"][1]["rangeReason"], "de = 0.1261");
    EXPECT_EQ(line["methods"][2]["rangeVerdict"], "outside");
    EXPECT_EQ(line["methods"][2]["rangeReason"], "d50 = 0.488 mm is not a coarse sand (0.5–2 mm)");
    EXPECT_EQ(line["methods"][5]["rangeVerdict"], "extrapolated");
    EXPECT_NEAR(line["d50"].get<double>(), 0.48820, 0.5e-5);
    // The spread over the methods within range (Uma has no K without its factor).
    const Json& summary = line["summary"];
    EXPECT_EQ(summary["count"], 3);
    EXPECT_EQ(summary["methods"], Json::parse(R"(["Slichter","Beyer","Sauerbrei"])"));
    EXPECT_EQ(summary["geometricMean"].get<double>(), 0.009498133033778392);
    EXPECT_NEAR(summary["geometricStandardDeviation"].get<double>(), 1.9564, 1e-4);
    EXPECT_EQ(summary["lowest"].get<double>(), line["methods"][1]["K"].get<double>());
    EXPECT_EQ(summary["highest"].get<double>(), line["methods"][3]["K"].get<double>());

    // Every number reads back as the engine's double, bit for bit.
    const CalcState state = EngineRun(EightRowText).State;
    const std::vector<std::pair<const char*, double>> fields{{"plus3", state.Plus3},
                                                             {"gravel", state.Gravel},
                                                             {"sand", state.Sand},
                                                             {"silt", state.Silt},
                                                             {"clay", state.Clay},
                                                             {"d10", state.D10},
                                                             {"d17", state.D17},
                                                             {"d20", state.D20},
                                                             {"d60", state.D60},
                                                             {"uniformity", state.UniformityRatio},
                                                             {"porosity", state.PorosityUsed}};
    for (const auto& [key, value] : fields) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Bits(line[key].get<double>()), Bits(value));
    }
    for (int number = 1; number <= MethodCount; ++number) {
        SCOPED_TRACE(number);
        const Json& method = line["methods"][static_cast<std::size_t>(number - 1)];
        const MethodRecord& expected = state.Methods.Method(number);
        EXPECT_EQ(method["number"], number);
        EXPECT_EQ(method["name"], expected.Name);
        EXPECT_EQ(method["applicability"], expected.Applicability);
        EXPECT_EQ(Bits(method["C"].get<double>()), Bits(expected.C));
        EXPECT_EQ(Bits(method["phi"].get<double>()), Bits(expected.Phi));
        EXPECT_EQ(Bits(method["de"].get<double>()), Bits(expected.De));
        EXPECT_EQ(Bits(method["K"].get<double>()), Bits(expected.K));
    }
}

TEST(KolvaroCalcTest, CalculationFailures) {
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Options;
        std::string Message; // empty: the engine's own message for a text that is no number
        Json Focus;
    };
    const std::vector<Case> cases{
        {"NoRows", "% Finer,Dia\n# nothing yet\n", {}, "No Size Data Entered!", nullptr},
        {"Descending", "5 0.1\n3 0.2\n", {}, "Data must be in ascending order!", "Percent(0)"},
        {"FirstNotZero",
         "5 0.1\n10 0.2\n100 0.3\n",
         {},
         "The first percent must be 0 !",
         "Percent(0)"},
        {"FirstDiameterMissing",
         "0\n10 0.2\n100 0.3\n",
         {},
         "The diameter for 0% must be greater than 0 !",
         "Dia(0)"},
        {"LastNot100",
         "0 0.1\n10 0.2\n90 0.3\n",
         {},
         "The last percent must be 100 !",
         "Percent(2)"},
        {"LastNot100AfterGap",
         "0 0.1\n,0.15\n10 0.2\n,0.25\n90 0.3\n",
         {},
         "The last percent must be 100 !",
         "Percent(2)"},
        {"PorosityOne",
         EightRowText,
         {"--porosity", "1"},
         "Porosity must be less than 1 !",
         "Porosity"},
        {"PercentNotANumber", "0 0.1\n1..2 0.2\n100 0.3\n", {}, "", "Percent(1)"},
        {"PorosityNotANumber", EightRowText, {"--porosity", "."}, "", "Porosity"},
        {"PorosityNegative", EightRowText, {"--porosity", "-0.1"}, "", "Porosity"},
        {"HazenFactorNotANumber", EightRowText, {"--hazen-factor", "1,5"}, "", "CompactionHazen"},
        {"UmaFactorNotANumber", EightRowText, {"--uma-factor", "x"}, "", "CompactionUma"},
    };
    const ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write(c.Name, c.Text);
        std::vector<std::string> args = c.Options;
        args.insert(args.end(), {"--format", "json", path});
        const CliTesting::CliRun run = RunKolvaroCalc(args);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "");

        CliOptions options;
        const auto value = [&](const char* option) {
            for (std::size_t i = 0; i + 1 < c.Options.size(); ++i) {
                if (c.Options[i] == option) {
                    return c.Options[i + 1];
                }
            }
            return std::string();
        };
        options.Porosity = value("--porosity");
        options.HazenFactor = value("--hazen-factor");
        options.UmaFactor = value("--uma-factor");
        const SampleOutcome engine = EngineRun(c.Text, options);
        ASSERT_TRUE(engine.Error.has_value());
        const std::string message = c.Message.empty() ? engine.Error->Message : c.Message;
        EXPECT_FALSE(message.starts_with("\r\n"));
        EXPECT_EQ(
            run.Out,
            Json({{"file", path}, {"ok", false}, {"error", message}, {"focus", c.Focus}}).dump() +
                "\n");
    }
}

TEST(KolvaroCalcTest, FailureInTextAndCsv) {
    const ScratchFolder folder;
    const std::string bad = folder.Write("bad.txt", "0 0.1\n10 0.2\n90 0.3\n");
    const std::string good = ExamplePath("eight-row-sample.csv");

    const CliTesting::CliRun text = RunKolvaroCalc({bad});
    EXPECT_EQ(text.ExitCode, 1);
    EXPECT_EQ(text.Out,
              "File: " + bad + "\nError: The last percent must be 100 !\nField: Percent(2)\n");

    const CliTesting::CliRun csv = RunKolvaroCalc({"--format", "csv", good, bad});
    EXPECT_EQ(csv.ExitCode, 1);
    const std::vector<std::string> lines = Lines(csv.Out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "file,d10,d60,uniformity,porosity,K_Hazen,K_Slichter,K_Terzaghi,K_Beyer,"
                        "K_Sauerbrei,K_Kruger,K_Kozeny,K_Zunker,K_Uma,K_USBR,error,temperature,"
                        "viscosity,verdict_Hazen,verdict_Slichter,verdict_Terzaghi,verdict_Beyer,"
                        "verdict_Sauerbrei,verdict_Kruger,verdict_Kozeny,verdict_Zunker,"
                        "verdict_Uma,verdict_USBR,K_geometric_mean,d50,Cc,uscs,iso_name,mean_phi,"
                        "sorting_phi,sorting_class,K_Hazen simplified,K_Kozeny-Carman,"
                        "K_Kozeny-Carman (Carrier),K_Zamarin,K_Barr,K_Alyamani & Sen,K_Chapuis,"
                        "K_NAVFAC DM7,K_Krumbein & Monk,K_Shepherd");
    const CalcState state = EngineRun(EightRowText).State;
    // The further methods' K follow (FurtherMethodsOutputTest).
    EXPECT_EQ(lines[1].substr(0, lines[1].find(",poorly sorted,") + 14),
              good + ",0.12613446228805716,0.6441795407669192," +
                  RoundTripNumber(state.UniformityRatio) + "," +
                  RoundTripNumber(state.PorosityUsed) + ",0.015891934350535954," +
                  RoundTripNumber(state.Methods.Method(2).K) + "," +
                  RoundTripNumber(state.Methods.Method(3).K) + "," +
                  RoundTripNumber(state.Methods.Method(4).K) + "," +
                  RoundTripNumber(state.Methods.Method(5).K) + "," +
                  RoundTripNumber(state.Methods.Method(6).K) + "," +
                  RoundTripNumber(state.Methods.Method(7).K) + "," +
                  RoundTripNumber(state.Methods.Method(8).K) + "," +
                  RoundTripNumber(state.Methods.Method(9).K) + "," +
                  RoundTripNumber(state.Methods.Method(10).K) + ",,,1.14" +
                  ",outside,within,outside,within,within,extrapolated,outside,"
                  "extrapolated,within,outside,0.009498133033778392," +
                  "0.4881968008737399,0.9539675677163773,SP,\"slightly gravelly medium "
                  "to coarse SAND, poorly graded\",0.992537963362039,1.5541756781321956,"
                  "poorly sorted");
    EXPECT_EQ(lines[2],
              bad + ",,,,,,,,,,,,,,,The last percent must be 100 !,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
}

TEST(KolvaroCalcTest, UnreadableFiles) {
    const ScratchFolder folder;
    std::string twentyTwoRows;
    for (int i = 0; i < 22; ++i) {
        twentyTwoRows += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    }
    struct Case {
        const char* Name;
        std::string Path;
        std::string Error;
    };
    const std::vector<Case> cases{
        {"Missing", (folder.Path() / "missing.txt").string(),
         "cannot open file: No such file or directory"},
        {"Folder", folder.Path().string(), "cannot read file: Is a directory"},
        {"Huge", folder.Write("huge.txt", std::string(MaxSampleFileBytes + 1, '#')),
         "file is larger than 1 MiB"},
        // Only a regular file is read: a device or a FIFO would hold the run up or never end.
        {"EndlessDevice", "/dev/zero",
         "cannot read file: it is a character device, not a regular file"},
        {"Binary", folder.Write("binary.dat", std::string("0 0.1\n\x01\0\x02", 9)),
         "not a text file (NUL byte on line 2)"},
        {"TooManyRows", folder.Write("rows.txt", twentyTwoRows), "too many rows: at most 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string& path = c.Path;
        const std::string& error = c.Error;
        // The good sample after the unreadable one is still calculated and printed.
        const CliTesting::CliRun run =
            RunKolvaroCalc({"--format", "json", path, ExamplePath("eight-row-sample.csv")});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, "kolvaro-calc: " + path + ": " + error + "\n");
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(
            lines[0],
            Json({{"file", path}, {"ok", false}, {"error", error}, {"focus", nullptr}}).dump());
        EXPECT_EQ(Json::parse(lines[1])["ok"], true);
    }
}

TEST(KolvaroCalcTest, CommandLineUse) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
    };
    const std::string sample = ExamplePath("eight-row-sample.csv");
    const std::vector<Case> cases{
        {"Help", {"--help"}, 0},
        {"ShortHelp", {"-h"}, 0},
        {"Version", {"--version"}, 0},
        {"UnknownOption", {"--bogus", sample}, 2},
        {"UnknownFormat", {"--format", "xml", sample}, 2},
        {"MissingValue", {sample, "--porosity"}, 2},
        {"AllFine", {"--format", "csv", sample, ExamplePath("sandy-gravel.txt")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliTesting::CliRun run = RunKolvaroCalc(c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        EXPECT_EQ(run.Err.empty(), c.ExitCode == 0) << run.Err;
    }
    EXPECT_EQ(RunKolvaroCalc({"--version"}).Out, "kolvaro-calc 1.0.0\n");
    // No FILE reads standard input, as "-" does.
    EXPECT_EQ(RunKolvaroCalc({}, EightRowText).Out, RunKolvaroCalc({"-"}, EightRowText).Out);
    EXPECT_EQ(Lines(RunKolvaroCalc({}, EightRowText).Out).at(0), "File: -");
}

// A script must never take a failed write for a result: every failure is named, exit code 2.
TEST(KolvaroCalcTest, OutputThatCannotBeWritten) {
    const std::string sample = ExamplePath("eight-row-sample.csv");
    const ScratchFolder folder;
    const std::string bad = folder.Write("bad.txt", "0 0.1\n10 0.2\n90 0.3\n");
    const std::string full = "kolvaro-calc: cannot write the output: No space left on device\n";
    const std::string closed = "kolvaro-calc: cannot write the output: Bad file descriptor\n";
    struct Case {
        const char* Name;
        std::string Out; // "" closes standard output
        std::vector<std::string> Args;
        std::string Err;
    };
    const std::vector<Case> cases{
        {"TextToFullDisk", "/dev/full", {sample}, full},
        {"JsonToFullDisk", "/dev/full", {"--format", "json", sample}, full},
        {"CsvToFullDisk", "/dev/full", {"--format", "csv", sample}, full},
        {"TextToClosedOutput", "", {sample}, closed},
        {"JsonToClosedOutput", "", {"--format", "json", sample}, closed},
        {"CsvToClosedOutput", "", {"--format", "csv", sample}, closed},
        {"HelpToFullDisk", "/dev/full", {"--help"}, full},
        {"VersionToClosedOutput", "", {"--version"}, closed},
        // A failed calculation alone would give 1; the lost output counts more.
        {"FailedSampleToFullDisk", "/dev/full", {sample, bad}, full},
        {"UnreadableFileToFullDisk",
         "/dev/full",
         {sample, "/no/such/file"},
         "kolvaro-calc: /no/such/file: cannot open file: No such file or directory\n" + full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliTesting::CliRun run = CliTesting::RunKolvaroCalcWritingTo(c.Out, c.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, c.Err);
    }
}

// A file that stops growing part way, as on a full filesystem: the limit cuts the output
// after 100 bytes and the next write fails.
TEST(KolvaroCalcTest, OutputCutOffPartWay) {
    const ScratchFolder folder;
    const std::string out = (folder.Path() / "results.txt").string();
    CliTesting::CliRun run;
    {
        const Testing::FileSizeLimit limit(100);
        run = CliTesting::RunKolvaroCalcWritingTo(out, {ExamplePath("eight-row-sample.csv")});
    }
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "kolvaro-calc: cannot write the output: File too large\n");
    EXPECT_EQ(std::filesystem::file_size(out), 100u);
}

// A file name cannot add a line of its own to the text output; JSON keeps the name as it is.
TEST(KolvaroCalcTest, ControlCharactersOfFileNamesAreEscaped) {
    struct Case {
        const char* Name;
        std::string FileName;
        std::string Shown;
    };
    const std::vector<Case> cases{
        {"LineFeed", "s\nFile: forged.csv", "s\\nFile: forged.csv"},
        {"CarriageReturn", "s\r1   Hazen      9.99E+09", "s\\r1   Hazen      9.99E+09"},
        {"Tab", "s\t.csv", "s\\t.csv"},
        {"Escape", "s\x1b[2J.csv", "s\\x1b[2J.csv"},
        {"Delete", "s\x7f.csv", "s\\x7f.csv"},
        {"NextLine", "s\xc2\x85.csv", "s\\u0085.csv"},
        {"LineSeparator", "s\xe2\x80\xa8.csv", "s\\u2028.csv"},
        {"ParagraphSeparator", "s\xe2\x80\xa9.csv", "s\\u2029.csv"},
        {"PrintableKept", "Schl\xc3\xa4mmkorn \\ 2 \xe2\x80\x94 a.csv",
         "Schl\xc3\xa4mmkorn \\ 2 \xe2\x80\x94 a.csv"},
    };
    const ScratchFolder folder;
    const std::string prefix = folder.Path().string() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write(c.FileName, EightRowText);
        const CliTesting::CliRun text = RunKolvaroCalc({path});
        EXPECT_EQ(text.ExitCode, 0);
        const std::vector<std::string> lines = Lines(text.Out);
        ASSERT_EQ(lines.size(), 14u);
        EXPECT_EQ(lines[0], "File: " + prefix + c.Shown);
        EXPECT_EQ(text.Out.find('\r'), std::string::npos);

        // JSON keeps the name as it is, in escapes: the line holds no control character.
        const CliTesting::CliRun json = RunKolvaroCalc({"--format", "json", path});
        EXPECT_EQ(Json::parse(json.Out)["file"], path);
        const std::string line = json.Out.substr(0, json.Out.size() - 1);
        EXPECT_EQ(PrintableName(line), line) << "a control character in the JSON line";

        // CSV shows the name as the text output does.
        const CliTesting::CliRun csv = RunKolvaroCalc({"--format", "csv", path});
        const std::vector<std::string> rows = Lines(csv.Out);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].substr(0, rows[1].find(",0.")), prefix + c.Shown);
    }
    // A file that cannot be read is named the same way.
    const CliTesting::CliRun missing = RunKolvaroCalc({prefix + "gone\nFile: x"});
    EXPECT_EQ(Lines(missing.Out).at(0), "File: " + prefix + "gone\\nFile: x");
}

// Qt and lab machines may run under a locale with a decimal comma; input and output keep '.'.
TEST(KolvaroCalcTest, DecimalPointUnderCommaLocale) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    }
    std::locale::global(std::locale("de_DE.UTF-8"));
    const ScratchFolder folder;
    CliOptions options;
    options.Files = {folder.Write("sample.txt", EightRowText)};
    options.Porosity = ".35";
    std::ostringstream text;
    std::ostringstream err;
    const int code = ProcessSamples(options, text, err);
    options.Format = OutputFormat::Json;
    std::ostringstream json;
    ProcessSamples(options, json, err);
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lines(text.str()).at(4),
              "1   Hazen      1.56E-02    0.1261    0.1 < de < 3, and n < 5");
    const Json line = Json::parse(json.str());
    EXPECT_EQ(line["porosity"].get<double>(), 0.35);
    EXPECT_NE(json.str().find("\"d20\":0.21,"), std::string::npos);
}

} // namespace
} // namespace Kolvaro
