// kolvaro-calc's water temperature, units of K and intrinsic permeability: --temperature and
// the file field, --unit, and the keys and columns they add.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/MethodData.h"
#include "calc/WaterTemperatureText.h"
#include "calc/WaterViscosity.h"
#include "cli/OutputWriter.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro {
namespace {

using Json = nlohmann::ordered_json;
using CliTesting::RunKolvaroCalc;
using CliTesting::ScratchFolder;

const std::string EightRowText = Testing::EightRowFileText(' ');
// The eight-row sample with both compaction factors: Hazen's and Uma's K bypass the water.
const std::string FactorsText =
    "# Compaction (Hazen): 0.8\n# Compaction (Uma): 600\n" + EightRowText;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Json JsonRun(const std::vector<std::string>& options, const std::string& text) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--format", "json", "-"});
    const CliTesting::CliRun run = RunKolvaroCalc(args, text);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return Json::parse(run.Out);
}

// Each K at T equals the fixed water's K times 1.14 / nu(T), for the methods of the general
// formula; the two compaction factors' K are the same bit for bit.
TEST(WaterTemperatureOption, ScalesEveryViscosityDependentK) {
    const struct {
        const char* Name;
        const char* Temperature;
        double Celsius;
    } cases[] = {
        {"TenDegrees", "10", 10.0},
        {"FifteenDegrees", "15", 15.0},
        {"TwentyDegrees", "20", 20.0},
        {"TwentyFiveDegrees", "25.0", 25.0},
    };
    for (const bool factors : {false, true}) {
        const std::string& text = factors ? FactorsText : EightRowText;
        const Json fixed = JsonRun({}, text);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (factors ? " with factors" : ""));
            const Json warm = JsonRun({"--temperature", c.Temperature}, text);
            const double viscosity = WaterKinematicViscosity(c.Celsius);
            EXPECT_EQ(warm["temperature"].get<double>(), c.Celsius);
            EXPECT_EQ(warm["viscosity"].get<double>(), viscosity);
            for (int i = 0; i < MethodCount; ++i) {
                const double k0 = fixed["methods"][i]["K"];
                const double k = warm["methods"][i]["K"];
                const int number = i + 1;
                if (factors && (number == Hazen || number == Uma)) {
                    EXPECT_EQ(k, k0) << number;
                    continue;
                }
                EXPECT_NEAR(k, k0 * Viscosity / viscosity, 1e-12 * k0) << number;
                // k holds no water: the same for any temperature, to rounding.
                if (fixed["methods"][i]["permeability_m2"].is_null())
                    continue; // Uma without its factor: no K, no k
                const double p0 = fixed["methods"][i]["permeability_m2"];
                EXPECT_NEAR(warm["methods"][i]["permeability_m2"].get<double>(), p0, 1e-12 * p0)
                    << number;
            }
            // Everything else is the sample's, not the water's.
            for (const char* key : {"d10", "d60", "uniformity", "porosity"})
                EXPECT_EQ(warm[key], fixed[key]) << key;
        }
    }
}

TEST(WaterTemperatureOption, BadTemperaturesAreUsageErrors) {
    for (const char* text : {"0", "-5", "101", "abc", "1e400", "", "20C", "nan"}) {
        SCOPED_TRACE(text);
        const CliTesting::CliRun run = RunKolvaroCalc({"--temperature", text, "-"}, EightRowText);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(Lines(run.Err).at(0), "--temperature: " + WaterTemperatureProblem(text));
    }
    const CliTesting::CliRun zero = RunKolvaroCalc({"--temperature", "0", "-"}, EightRowText);
    EXPECT_EQ(Lines(zero.Err).at(0), "--temperature: the water temperature must be a number "
                                     "above 0 and at most 100 °C, not \"0\"");
    const CliTesting::CliRun empty = RunKolvaroCalc({"--temperature", "", "-"}, EightRowText);
    EXPECT_EQ(Lines(empty.Err).at(0), "--temperature: the water temperature must be a number "
                                      "above 0 and at most 100 °C, not an empty text");
}

TEST(WaterTemperatureOption, TheFileFieldAndTheOptionThatOverridesIt) {
    const std::string warmFile = "# Water Temperature (°C): 20\n" + EightRowText;
    const Json fromFile = JsonRun({}, warmFile);
    EXPECT_EQ(fromFile["temperature"], 20.0);
    EXPECT_EQ(JsonRun({"--temperature", "10"}, warmFile)["temperature"], 10.0);
    EXPECT_EQ(JsonRun({"--temperature", "20"}, EightRowText).dump(), fromFile.dump());

    // A field that is no temperature fails that sample, as a bad porosity does.
    const CliTesting::CliRun bad =
        RunKolvaroCalc({"-"}, "# Water Temperature (°C): warm\n" + EightRowText);
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Out, "File: -\nError: Water Temperature (°C): the water temperature must be a "
                       "number above 0 and at most 100 °C, not \"warm\"\n");
    const CliTesting::CliRun overridden = RunKolvaroCalc(
        {"--temperature", "15", "-"}, "# Water Temperature (°C): warm\n" + EightRowText);
    EXPECT_EQ(overridden.ExitCode, 0);
}

TEST(WaterTemperatureOption, TextAndCsvNameTheWater) {
    const CliTesting::CliRun fixed = RunKolvaroCalc({"-"}, EightRowText);
    const CliTesting::CliRun warm = RunKolvaroCalc({"--temperature", "20", "-"}, EightRowText);
    const std::vector<std::string> lines = Lines(warm.Out);
    ASSERT_EQ(lines.size(), Lines(fixed.Out).size() + 1);
    EXPECT_EQ(lines.back(), "Water at 20 °C, ν = 1.0034 mm²/s");
    EXPECT_EQ(lines[4], "1   Hazen      1.81E-02    0.1261    0.1 < de < 3, and n < 5");

    const CliTesting::CliRun csv =
        RunKolvaroCalc({"--format", "csv", "--temperature", "20", "-"}, EightRowText);
    const std::string row = Lines(csv.Out).at(1);
    // The water's columns come after the error column, before the verdicts.
    EXPECT_NE(row.find(",,20," + RoundTripNumber(WaterKinematicViscosity(20.0)) + ",outside,"),
              std::string::npos)
        << row;
}

// One K of the eight-row sample, Hazen's 0.015891934350535954 cm/s, in each unit.
TEST(UnitOption, TextAndCsvInTheChosenUnit) {
    const struct {
        const char* Unit;
        const char* Head; // the text table's K column head
        const char* Hazen;
        double Factor; // from cm/s
    } cases[] = {
        {"cm/s", "K (cm/sec)  ", "1.59E-02", 1.0},
        {"m/s", "K (m/s)     ", "1.59E-04", 0.01},
        {"m/d", "K (m/d)     ", "1.37E+01", 864.0},
        {"ft/d", "K (ft/d)    ", "4.50E+01", 86400.0 / 30.48},
    };
    const double hazen = 0.015891934350535954;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        const std::vector<std::string> text =
            Lines(RunKolvaroCalc({"--unit", c.Unit, "-"}, EightRowText).Out);
        EXPECT_EQ(text.at(3),
                  std::string("No  Method     ") + c.Head + "de (mm)   Method Applicability");
        EXPECT_EQ(text.at(4).substr(15, 8), c.Hazen);
        const std::vector<std::string> csv =
            Lines(RunKolvaroCalc({"--format", "csv", "--unit", c.Unit, "-"}, EightRowText).Out);
        const std::string unitName = c.Factor == 1.0 ? "" : std::string(" (") + c.Unit + ")";
        EXPECT_NE(csv.at(0).find(",K_Hazen" + unitName + ",K_Slichter" + unitName + ","),
                  std::string::npos)
            << csv.at(0);
        const std::string row = csv.at(1);
        std::vector<std::string> fields;
        std::stringstream cells(row);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        EXPECT_NEAR(std::stod(fields.at(5)), hazen * c.Factor, 1e-15 * hazen * c.Factor);
    }
    // JSON stays in cm/s.
    EXPECT_EQ(JsonRun({"--unit", "ft/d"}, EightRowText)["methods"][0]["K"], hazen);
    const CliTesting::CliRun bad = RunKolvaroCalc({"--unit", "cm/d", "-"}, EightRowText);
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_EQ(Lines(bad.Err).at(0),
              "--unit: the unit must be one of cm/s|m/s|m/d|ft/d, not \"cm/d\"");
}

// A K near the largest double has a value in ft/d beyond it: written with its true exponent,
// never as an infinity.
TEST(UnitOption, AHugeKInFeetPerDayIsNoInfinity) {
    const std::string huge = "# Compaction (Hazen): 1e308\n0 2\n100 2.9\n";
    const CliTesting::CliRun text = RunKolvaroCalc({"--unit", "ft/d", "-"}, huge);
    EXPECT_EQ(text.ExitCode, 0) << text.Out;
    EXPECT_EQ(Lines(text.Out).at(4).substr(15, 9), "1.22E+310");
    const CliTesting::CliRun csv = RunKolvaroCalc({"--format", "csv", "--unit", "ft/d", "-"}, huge);
    for (const std::string& output : {text.Out, csv.Out}) {
        EXPECT_EQ(output.find("inf"), std::string::npos) << output;
        EXPECT_EQ(output.find("nan"), std::string::npos) << output;
    }
}

// k = K nu / g by hand for Hazen's K of the eight-row sample: 0.015891934350535954 cm/s is
// 1.5891934e-4 m/s; times 1.14e-6 m^2/s over 9.81 m/s^2 gives 1.8467691e-11 m^2, 18.712 D.
TEST(IntrinsicPermeabilityOutput, AgainstAHandComputedValue) {
    const Json fixed = JsonRun({}, EightRowText);
    EXPECT_NEAR(fixed["methods"][0]["permeability_m2"].get<double>(), 1.8467691e-11, 1e-18);
    EXPECT_NEAR(fixed["methods"][0]["permeability_darcy"].get<double>(), 18.712388, 1e-6);
    // Uma without its factor has no K, and so no k.
    EXPECT_TRUE(fixed["methods"][8]["permeability_m2"].is_null());
    // With the water at 20 °C the factor's k takes the new nu: K stays, k = K nu(20) / g.
    const Json warm = JsonRun({"--temperature", "20"}, FactorsText);
    const double k = warm["methods"][0]["K"];
    EXPECT_NEAR(warm["methods"][0]["permeability_m2"].get<double>(),
                k / 100.0 * WaterKinematicViscosity(20.0) * 1e-6 / 9.81, 1e-27);
}

} // namespace
} // namespace Kolvaro
