// The curve's class bands by scheme: the form's classes stay as they were; ISO 14688-1 and
// Wentworth bands sit at their limits and carry the shares the drawn curve reads there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "chart/CurveChartBuilder.h"
#include "describe/CurveReader.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro::Chart {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;
using Testing::Rows;

CalcState Calculated(const Rows& rows) {
    CalcState state;
    SetMethodNames(state);
    EXPECT_FALSE(RunCalculation(state, InputFromRows(rows)).has_value());
    return state;
}

const Rows SandyGravel = {{"0", "0.15"},  {"2", "0.3"},   {"6", "0.6"},  {"12", "1.18"},
                          {"20", "2.36"}, {"30", "4.75"}, {"42", "9.5"}, {"55", "19"},
                          {"78", "37.5"}, {"93", "63"},   {"100", "75"}};
const Rows WideCurve = {
    {"0", "0.001"}, {"10", "0.01"}, {"40", "0.2"}, {"80", "10"}, {"100", "500"}};

TEST(BandScheme, KeysNamesAndLimits) {
    const struct {
        BandSchemeId Id;
        const char* Key;
        std::vector<std::string> Names;
        std::vector<double> Limits; // mm, the upper limit of each class but the coarsest
    } rows[] = {
        {BandSchemeId::Form,
         "form",
         {"Clay", "Silt", "Sand", "Gravel", "+3\""},
         {0.0048, 0.072, 4.7, 75}},
        {BandSchemeId::Iso14688,
         "iso",
         {"Clay", "Fine silt", "Medium silt", "Coarse silt", "Fine sand", "Medium sand",
          "Coarse sand", "Fine gravel", "Medium gravel", "Coarse gravel", "Cobbles", "Boulders"},
         {0.002, 0.0063, 0.02, 0.063, 0.2, 0.63, 2, 6.3, 20, 63, 200}},
        {BandSchemeId::Wentworth,
         "wentworth",
         {"Clay", "Silt", "Very fine sand", "Fine sand", "Medium sand", "Coarse sand",
          "Very coarse sand", "Granule", "Pebble", "Cobble", "Boulder"},
         {1.0 / 256, 1.0 / 16, 0.125, 0.25, 0.5, 1, 2, 4, 64, 256}},
    };
    ASSERT_EQ(BandSchemes().size(), std::size(rows));
    EXPECT_EQ(BandSchemes().front().Id, BandSchemeId::Form) << "the default first";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Key);
        const BandScheme& scheme = BandSchemeOf(row.Id);
        EXPECT_EQ(BandSchemeByKey(row.Key), row.Id);
        ASSERT_EQ(scheme.Classes.size(), row.Names.size());
        for (std::size_t i = 0; i < row.Names.size(); ++i) {
            EXPECT_EQ(scheme.Classes[i].Name, row.Names[i]);
            EXPECT_DOUBLE_EQ(scheme.Classes[i].UpperLimit,
                             i < row.Limits.size() ? row.Limits[i] : 0.0);
        }
    }
    for (const char* unknown : {"", "ISO", "iso14688", "form "})
        EXPECT_FALSE(BandSchemeByKey(unknown).has_value()) << unknown;
}

// The default chart and the form scheme's are one and the same: bands, shares and legend.
TEST(BandScheme, TheFormSchemeIsTheCurveAsBefore) {
    for (const Rows& rows : {EightRowSample, SandyGravel, WideCurve}) {
        const CalcState state = Calculated(rows);
        const CurveChart plain = BuildCurveChart(state, false);
        const CurveChart form = BuildCurveChart(state, false, BandSchemeId::Form);
        ASSERT_EQ(form.Bands.size(), 5u);
        EXPECT_EQ(form.Legend, plain.Legend);
        for (std::size_t i = 0; i < form.Bands.size(); ++i) {
            EXPECT_EQ(form.Bands[i].Name, plain.Bands[i].Name);
            EXPECT_EQ(form.Bands[i].Fraction, plain.Bands[i].Fraction);
            EXPECT_EQ(form.Bands[i].FromX, plain.Bands[i].FromX);
            EXPECT_EQ(form.Bands[i].ToX, plain.Bands[i].ToX);
        }
    }
}

// Each band of the other schemes: its edges at its limits on the axis, its share the curve's
// rise between them, the shares adding up to the whole sample; the legend names the scheme
// and lists the classes that hold a whole percent.
TEST(BandScheme, OtherSchemesReadTheDrawnCurveAtTheirLimits) {
    for (const BandSchemeId id : {BandSchemeId::Iso14688, BandSchemeId::Wentworth}) {
        const BandScheme& scheme = BandSchemeOf(id);
        for (const Rows& rows : {EightRowSample, SandyGravel, WideCurve}) {
            SCOPED_TRACE(std::string(scheme.Key) + " " + rows.back().second);
            const CalcState state = Calculated(rows);
            const CurveChart chart = BuildCurveChart(state, true, id);
            ASSERT_TRUE(chart.Problem.empty());
            ASSERT_EQ(chart.Bands.size(), scheme.Classes.size());
            const CurveReader reader(state.Curve);
            double total = 0.0;
            double lower = 0.0;
            std::string listed;
            for (std::size_t i = 0; i < chart.Bands.size(); ++i) {
                const ClassBand& band = chart.Bands[i];
                const double upper = scheme.Classes[i].UpperLimit;
                const double finer = upper > 0 ? reader.FractionFinerThan(upper).Value : 1.0;
                const double below = lower > 0 ? reader.FractionFinerThan(lower).Value : 0.0;
                EXPECT_NEAR(band.Fraction, finer - below, 1e-12) << band.Name;
                EXPECT_GE(band.Fraction, 0.0);
                total += band.Fraction;
                const double toX = upper > 0 ? std::clamp(chart.Axis.X(upper), 0.0, 1.0) : 1.0;
                EXPECT_DOUBLE_EQ(band.ToX, toX);
                if (i + 1 < chart.Bands.size()) {
                    EXPECT_EQ(band.ToX, chart.Bands[i + 1].FromX) << "bands meet";
                }
                lower = upper;
            }
            EXPECT_NEAR(total, 1.0, 1e-12);
            EXPECT_EQ(
                chart.Legend.size(), 2u + [&] {
                    std::size_t count = 0;
                    for (const ClassBand& band : chart.Bands)
                        count += band.Percent != "0%";
                    return count;
                }());
            EXPECT_EQ(chart.Legend[2].rfind(std::string(scheme.Title) + ":  ", 0), 0u);
        }
    }
}

// A hand-read example: the eight-row sample's ISO fine gravel (2 to 6.3 mm) is its top 8 %,
// and its Wentworth pebble share (4 to 6.3 mm) the part of that interval above 4 mm.
TEST(BandScheme, EightRowSampleByHand) {
    const CalcState state = Calculated(EightRowSample);
    const CurveChart iso = BuildCurveChart(state, false, BandSchemeId::Iso14688);
    EXPECT_NEAR(iso.Bands[7].Fraction, 0.08, 1e-12); // fine gravel: 92 % at 2 mm
    EXPECT_EQ(iso.Bands[7].Percent, "8%");
    EXPECT_EQ(iso.Bands[8].Fraction, 0.0); // medium gravel: above the 100 % row
    const double pebble = 0.08 * std::log(6.3 / 4.0) / std::log(6.3 / 2.0);
    const CurveChart wentworth = BuildCurveChart(state, false, BandSchemeId::Wentworth);
    EXPECT_NEAR(wentworth.Bands[8].Fraction, pebble, 1e-12);
    EXPECT_EQ(wentworth.Legend[2], "Wentworth (1922):  Pebble 3%");
}

} // namespace
} // namespace Kolvaro::Chart
