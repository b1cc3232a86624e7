// kolvaro-calc and the sample file's field lines: the file's porosity and factors, options
// over them, and a form saved as a file computing as the window computes the form.

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "samplefile/SampleFile.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json;
using CliTesting::ExamplePath;
using CliTesting::RunKolvaroCalc;
using CliTesting::ScratchFolder;

const std::string EightRows = Testing::EightRowFileText();

// The result line of one method in the text output.
std::string MethodLine(const std::string& out, int method) {
    std::istringstream in(out);
    std::string line;
    for (int i = 0; i <= method + 3 && std::getline(in, line); ++i) {
    }
    return line;
}

TEST(SampleFields, FileFieldsAndOptionsOverThem) {
    const ScratchFolder folder;
    const std::string withFields = folder.Write("with-fields.csv", "# Company: Acme\n"
                                                                   "# Measured Porosity: .35\n"
                                                                   "# Compaction (Hazen): 100\n"
                                                                   "# Compaction (Uma): 1\n" +
                                                                       EightRows);
    const CliTesting::CliRun fromFile = RunKolvaroCalc({withFields});
    EXPECT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
    EXPECT_EQ(MethodLine(fromFile.Out, 1),
              "1   Hazen      1.59E-02    0.0126    0.1 < de < 3, and n < 5");
    EXPECT_EQ(MethodLine(fromFile.Out, 7),
              "7   Kozeny     5.70E-02    0.2805    large-grain sands"); // porosity .35
    EXPECT_EQ(MethodLine(fromFile.Out, 9), "9   Uma        1.59E-02    0.1261    sandy aquifers");

    const CliTesting::CliRun overridden =
        RunKolvaroCalc({withFields, "--porosity", "", "--hazen-factor", "", "--uma-factor", "600"});
    EXPECT_EQ(overridden.ExitCode, 0) << overridden.Err;
    EXPECT_EQ(MethodLine(overridden.Out, 1),
              "1   Hazen      1.59E-02    0.1261    0.1 < de < 3, and n < 5");
    EXPECT_EQ(MethodLine(overridden.Out, 7),
              "7   Kozeny     5.94E-02    0.2805    large-grain sands"); // estimated
    EXPECT_EQ(MethodLine(overridden.Out, 9), "9   Uma        9.55E+00    0.1261    sandy aquifers");

    // The same caption after the first row is a comment, as it always was.
    const std::string late = folder.Write("late.csv", "0 0.04\n# Measured Porosity: 1\n100 6.3\n");
    EXPECT_EQ(RunKolvaroCalc({late}).ExitCode, 0);
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// What the window's Calculate gives for the form: compared with kolvaro-calc's JSON line.
void ExpectSameAsTheForm(const SampleRows& form, const Json& line) {
    CalcState state;
    SetMethodNames(state);
    const std::optional<CalcError> error = RunCalculation(state, form.Input);
    ASSERT_EQ(line["ok"], !error.has_value()) << line.dump();
    if (error) {
        EXPECT_EQ(line["error"], error->Message);
        EXPECT_EQ(line["focus"], error->Focus.Name());
        return;
    }
    EXPECT_EQ(line["rowCount"], state.RowCount);
    EXPECT_EQ(Bits(line["porosity"].get<double>()), Bits(state.PorosityUsed));
    for (int number = 1; number <= MethodCount; ++number) {
        SCOPED_TRACE(number);
        const Json& method = line["methods"][static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(Bits(method["K"].get<double>()), Bits(state.Methods.Method(number).K));
        EXPECT_EQ(Bits(method["de"].get<double>()), Bits(state.Methods.Method(number).De));
    }
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleFields, SavedFormComputesAsTheWindowDoes) {
    struct Case {
        const char* Name;
        SampleRows Form;
    };
    std::vector<Case> cases;
    for (const char* example :
         {"eight-row-sample.csv", "fine-sand-with-silt.txt", "sandy-gravel.txt"}) {
        SampleRows form = ParseSampleText(ReadWhole(ExamplePath(example)));
        form.Input.Porosity = ".33";
        cases.push_back({example, form});
    }
    SampleRows full;
    for (std::size_t i = 0; i < MaxSieveRows; ++i) {
        full.Input.Percent[i] = std::to_string(i * 5);
        full.Input.Dia[i] = std::to_string(0.01 * static_cast<double>(i + 1) * (i + 1));
    }
    full.Input.CompactionHazen = "100";
    full.Input.CompactionUma = "600";
    full.Company = "Müller, \"Bohr\" & Co";
    full.Address = "# 3 Rue de l'Église";
    full.SampleID = " B-7 ";
    full.SampleInterval = "3-4 m";
    full.SampleDate = "17.5.2024";
    cases.push_back({"TwentyOneRowsAndEveryField", full});
    SampleRows gaps;
    gaps.Input.Percent[1] = "0";
    gaps.Input.Dia[1] = "0.1";
    gaps.Input.Dia[2] = "7"; // skipped by the engine: its percent is empty
    gaps.Input.Percent[4] = "10";
    gaps.Input.Dia[4] = "0.2";
    gaps.Input.Percent[9] = "90";
    gaps.Input.Dia[9] = "0.3";
    cases.push_back({"BlankRowsBetweenLastPercentNotHundred", gaps});
    SampleRows bad = gaps;
    bad.Input.Percent[9] = "9,5 %";
    bad.Input.Dia[4] = "0.2 mm";
    cases.push_back({"PercentNoNumberInRowTen", bad});

    const ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write("sample.csv", FormatSampleText(c.Form));
        const CliTesting::CliRun run = RunKolvaroCalc({"--format", "json", path});
        EXPECT_EQ(run.Err, "");
        ExpectSameAsTheForm(c.Form, Json::parse(run.Out));
    }
}

} // namespace
} // namespace Kolvaro
