#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "calc/RangeVerdict.h"
#include "calc/SizeClasses.h"
#include "calc/SizeCurveSteps.h"
#include "chart/CurveChartBuilder.h"
#include "chart/LogAxis.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro::Chart {
namespace {

using Testing::EightRowSample;
using Testing::FineCurve;
using Testing::InputFromRows;
using Testing::Rows;

// Positions are computed from logarithms; a millionth of the axis is far below a pixel.
constexpr double PlaceTolerance = 1e-9;

CalcState Calculated(const Rows& rows, const std::string& porosity = "") {
    CalcState state;
    SetMethodNames(state);
    CalcInput input = InputFromRows(rows);
    input.Porosity = porosity;
    EXPECT_FALSE(RunCalculation(state, input).has_value());
    return state;
}

TEST(LogAxis, WholeDecadesCoveringTheSample) {
    const struct {
        const char* Name;
        double Smallest, Largest;
        int First, Last;
    } rows[] = {
        {"EightRowSample", 0.04, 6.3, -2, 1},
        {"OneDecade", 0.15, 0.85, -1, 0},
        {"ExactDecadeEnds", 0.1, 1.0, -1, 0},
        {"ThousandthTo100", 0.001, 100.0, -3, 2},
        {"JustAboveADecade", 0.0010001, 99.99, -3, 2},
        {"JustBelowADecade", 0.000999, 100.01, -4, 3},
        {"FineCurve", 0.002, 0.05, -3, -1},
        {"OneDiameter", 1.0, 1.0, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const LogAxis axis = LogAxis::Covering(row.Smallest, row.Largest);
        EXPECT_EQ(axis.FirstDecade, row.First);
        EXPECT_EQ(axis.LastDecade, row.Last);
        EXPECT_GE(axis.X(row.Smallest), 0.0 - PlaceTolerance);
        EXPECT_LE(axis.X(row.Largest), 1.0 + PlaceTolerance);
    }
}

TEST(LogAxis, TicksAndLabels) {
    const LogAxis axis = LogAxis::Covering(0.001, 100.0);
    const std::vector<AxisTick> ticks = axis.Ticks();
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks)
        if (tick.Decade)
            labels.push_back(tick.Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"0.001", "0.01", "0.1", "1", "10", "100"}));
    ASSERT_EQ(ticks.size(), 5u * 9u + 1u); // per decade its start and 2..9, then the last end
    EXPECT_EQ(ticks.front().X, 0.0);
    EXPECT_EQ(ticks.back().X, 1.0);
    EXPECT_NEAR(axis.X(0.02), (std::log10(2.0) + 1.0) / 5.0, PlaceTolerance);
}

// A curve over tens of decades keeps its labels apart: a labelled tick every few decades,
// none between them, the axis ends always labelled.
TEST(LogAxis, ManyDecadesLabelledEveryFewDecades) {
    const struct {
        const char* Name;
        double Smallest, Largest;
        std::size_t Ticks;
    } rows[] = {
        {"TenDecadesInFull", 1e-4, 1e6, 10u * 9u + 1u},
        {"ElevenDecadesEverySecond", 1e-4, 1e7, 7u},
        {"ThreeHundredDecades", 0.1, 1e300, 11u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const LogAxis axis = LogAxis::Covering(row.Smallest, row.Largest);
        const std::vector<AxisTick> ticks = axis.Ticks();
        ASSERT_EQ(ticks.size(), row.Ticks);
        EXPECT_EQ(ticks.front().X, 0.0);
        EXPECT_EQ(ticks.front().Label, FormatPlain(std::pow(10.0, axis.FirstDecade)));
        EXPECT_EQ(ticks.back().X, 1.0);
        EXPECT_EQ(ticks.back().Label, FormatPlain(std::pow(10.0, axis.LastDecade)));
        std::size_t labelled = 0;
        double previous = -1.0;
        for (const AxisTick& tick : ticks) {
            if (!tick.Decade)
                continue;
            ++labelled;
            EXPECT_GE(tick.X - previous, 0.5 / LogAxis::MaxLabelledDecades) << tick.Label;
            previous = tick.X;
        }
        EXPECT_LE(labelled, static_cast<std::size_t>(LogAxis::MaxLabelledDecades) + 1);
    }
}

// The decades are whole numbers from the diameters' decimal form: an axis over the largest
// and the smallest doubles is built and labelled like any other.
TEST(LogAxis, ExtremeDiameters) {
    const struct {
        const char* Name;
        double Smallest, Largest;
        int First, Last;
        const char* FirstLabel;
        const char* LastLabel;
    } rows[] = {
        {"Largest1e308", 0.04, 1e308, -2, 308, "0.01", "1E+308"},
        {"NearTheLargestDouble", 0.04, 1.7976931348623157e308, -2, 309, "0.01", "1E+309"},
        {"SmallestNormal", 2.2250738585072014e-308, 1.0, -308, 0, "1E-308", "1"},
        {"Subnormal", 5e-324, 1e-323, -324, -323, "1E-324", "1E-323"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const LogAxis axis = LogAxis::Covering(row.Smallest, row.Largest);
        EXPECT_EQ(axis.FirstDecade, row.First);
        EXPECT_EQ(axis.LastDecade, row.Last);
        const std::vector<AxisTick> ticks = axis.Ticks();
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), 10u * 9u + 1u);
        EXPECT_EQ(ticks.front().Label, row.FirstLabel);
        EXPECT_EQ(ticks.back().Label, row.LastLabel);
        for (const AxisTick& tick : ticks) {
            EXPECT_TRUE(tick.X >= 0.0 && tick.X <= 1.0) << tick.Label;
            EXPECT_EQ(tick.Label.find("inf"), std::string::npos);
        }
        EXPECT_TRUE(std::isfinite(axis.X(row.Largest)));
    }
}

// An axis of one or two decades labels 2 and 5 times each decade as well; a wider one only
// its decades.
TEST(LogAxis, ShortAxesLabelTwoAndFive) {
    const struct {
        const char* Name;
        double Smallest, Largest;
        std::vector<std::string> Labels;
    } rows[] = {
        {"OneDecade", 0.15, 0.85, {"0.1", "0.2", "0.5", "1"}},
        {"TwoDecades", 0.002, 0.05, {"0.001", "0.002", "0.005", "0.01", "0.02", "0.05", "0.1"}},
        {"TwoDecadesOfLargeNumbers",
         2e14,
         5e15,
         {"100000000000000", "200000000000000", "500000000000000", "1E+15", "2E+15", "5E+15",
          "1E+16"}},
        {"ThreeDecades", 0.04, 6.3, {"0.01", "0.1", "1", "10"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        std::vector<std::string> labels;
        for (const AxisTick& tick : LogAxis::Covering(row.Smallest, row.Largest).Ticks())
            if (!tick.Label.empty()) {
                labels.push_back(tick.Label);
                EXPECT_EQ(tick.Label, FormatPlain(tick.Multiple * std::pow(10.0, tick.Exponent)));
            }
        EXPECT_EQ(labels, row.Labels);
    }
}

// The labels are written as FormatPlain writes those numbers, from whole numbers alone.
TEST(LogAxis, DecadeMultipleTexts) {
    const struct {
        int Multiple, Exponent;
        const char* Text;
    } rows[] = {
        {1, 0, "1"},        {1, -3, "0.001"},           {2, -6, "0.000002"},
        {5, -7, "5E-07"},   {1, 14, "100000000000000"}, {2, 15, "2E+15"},
        {1, 309, "1E+309"}, {1, -324, "1E-324"},        {9, 2, "900"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecadeMultipleText(row.Multiple, row.Exponent), row.Text)
            << row.Multiple << "e" << row.Exponent;
}

TEST(CurveChart, PointsOnTheLogAxis) {
    const CalcState state = Calculated(EightRowSample);
    const CurveChart chart = BuildCurveChart(state, false);
    ASSERT_TRUE(chart.Problem.empty());
    EXPECT_EQ(chart.Axis.FirstDecade, -2);
    EXPECT_EQ(chart.Axis.LastDecade, 1);
    ASSERT_EQ(chart.Points.size(), 8u);
    for (std::size_t i = 0; i < chart.Points.size(); ++i) {
        const SievePoint& point = state.Curve.Points[i];
        SCOPED_TRACE(point.Diameter);
        EXPECT_EQ(chart.Points[i].Diameter, point.Diameter);
        EXPECT_NEAR(chart.Points[i].At.X, (std::log10(point.Diameter) + 2.0) / 3.0, PlaceTolerance);
        EXPECT_EQ(chart.Points[i].At.Y, point.Fraction);
    }
    // 0.1 mm lies one decade in from 0.01 mm, a third of the way along.
    EXPECT_NEAR(chart.Axis.X(0.1), 1.0 / 3.0, PlaceTolerance);
}

// Between the rows the engine interpolates the diameter geometrically: the polyline through
// the rows must pass through every diameter the engine gives for a fraction.
TEST(CurveChart, PolylineIsTheEnginesInterpolation) {
    CalcState state = Calculated(EightRowSample);
    const CurveChart chart = BuildCurveChart(state, false);
    for (int percent = 1; percent < 100; ++percent) {
        SCOPED_TRACE(percent);
        const double fraction = percent / 100.0;
        const double x = chart.Axis.X(DiameterAtFraction(state, fraction));
        for (std::size_t i = 1; i < chart.Curve.size(); ++i) {
            const PlotPoint& a = chart.Curve[i - 1];
            const PlotPoint& b = chart.Curve[i];
            if (fraction >= a.Y && fraction <= b.Y) {
                const double onLine = a.X + (b.X - a.X) * (fraction - a.Y) / (b.Y - a.Y);
                EXPECT_NEAR(x, onLine, PlaceTolerance);
                break;
            }
        }
    }
}

TEST(CurveChart, MarkedDiametersAreTheEngines) {
    const CalcState state = Calculated(EightRowSample);
    const CurveChart chart = BuildCurveChart(state, false);
    ASSERT_EQ(chart.Marked.size(), 4u);
    const struct {
        const char* Label;
        double Fraction, Diameter;
    } expected[] = {{"d10 = 0.1261 mm", 0.1, state.D10},
                    {"d17 = 0.1851 mm", 0.17, state.D17},
                    {"d20 = 0.2100 mm", 0.2, state.D20},
                    {"d60 = 0.6442 mm", 0.6, state.D60}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].Label);
        EXPECT_EQ(chart.Marked[i].Label, expected[i].Label);
        EXPECT_EQ(chart.Marked[i].Diameter, expected[i].Diameter);
        EXPECT_EQ(chart.Marked[i].At.Y, expected[i].Fraction);
        EXPECT_EQ(chart.Marked[i].At.X, chart.Axis.X(expected[i].Diameter));
    }
}

// A curve far beyond any sieve still has short labels that say its values: not sixty digits,
// and not 0.0000 for a diameter that is not zero.
TEST(CurveChart, LabelsOfExtremeCurvesStayShort) {
    const struct {
        const char* Name;
        Rows Sample;
        const char* D10Label;
        const char* D60Label;
        const char* Uniformity;
    } rows[] = {
        {"HugeLastDiameter",
         {{"0", "0.1"}, {"50", "1"}, {"100", "1e300"}},
         "d10 = 0.1585 mm",
         "d60 = 1.00E+60 mm",
         "Uniformity U = d60 / d10 = 6.31E+60"},
        {"TinyDiameters",
         {{"0", "1e-300"}, {"100", "1e-299"}},
         "d10 = 1.26E-300 mm",
         "d60 = 3.98E-300 mm",
         "Uniformity U = d60 / d10 = 3.162"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CurveChart chart = BuildCurveChart(Calculated(row.Sample), false);
        ASSERT_TRUE(chart.Problem.empty());
        ASSERT_EQ(chart.Marked.size(), 4u);
        EXPECT_EQ(chart.Marked.front().Label, row.D10Label);
        EXPECT_EQ(chart.Marked.back().Label, row.D60Label);
        EXPECT_EQ(chart.Legend.front(), row.Uniformity);
    }
}

// The band shares are the drawn curve read at the class limits (log-linear between two rows,
// as DiameterAtFraction draws it): reading the curve back at each share's cumulative fraction
// gives the limit. The form's fractions interpolate otherwise and may differ.
TEST(CurveChart, ClassBandsAreTheCurveReadAtTheLimits) {
    // Clay, silt and sand on the axis (0.001 .. 1 mm).
    CalcState state = Calculated({{"0", "0.002"},
                                  {"3", "0.005"},
                                  {"15", "0.02"},
                                  {"30", "0.075"},
                                  {"88", "0.25"},
                                  {"100", "0.85"}});
    const CurveChart chart = BuildCurveChart(state, false);
    ASSERT_EQ(chart.Bands.size(), 5u);
    using namespace SizeClasses;
    const struct {
        const char* Name;
        double From, To; // mm; 0 = the axis end
    } expected[] = {{"Clay", 0, ClaySiltBoundary},
                    {"Silt", ClaySiltBoundary, SiltSandBoundary},
                    {"Sand", SiltSandBoundary, SandGravelBoundary},
                    {"Gravel", SandGravelBoundary, GravelPlus3Boundary},
                    {"+3\"", GravelPlus3Boundary, 0}};
    double finer = 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].Name);
        const ClassBand& band = chart.Bands[i];
        EXPECT_EQ(band.Name, expected[i].Name);
        EXPECT_EQ(band.Percent, FormatPercent(band.Fraction));
        finer += band.Fraction;
        // The curve through the cumulative share meets the class's upper limit.
        if (expected[i].To > 0 && finer > 0.0 && finer < 1.0) {
            EXPECT_NEAR(DiameterAtFraction(state, finer), expected[i].To, expected[i].To * 1e-12);
        }
        const double from = expected[i].From > 0 ? chart.Axis.X(expected[i].From) : 0.0;
        const double to = expected[i].To > 0 ? chart.Axis.X(expected[i].To) : 1.0;
        EXPECT_NEAR(band.FromX, std::min(1.0, from), PlaceTolerance);
        EXPECT_NEAR(band.ToX, std::min(1.0, to), PlaceTolerance);
    }
    EXPECT_NEAR(finer, 1.0, 1e-15);
    EXPECT_TRUE(chart.Bands[2].OnAxis());
    EXPECT_FALSE(chart.Bands[3].OnAxis()); // gravel begins at 4.7 mm, past the axis' 1 mm
    // The curve crosses 0.0048 mm at 2.9 %, where the form says 0 % clay.
    EXPECT_NEAR(chart.Bands[0].Fraction, 0.0286635, 1e-6);
    EXPECT_EQ(state.Clay, 0.0);
}

// The sieve-only silty sand: the drawn curve crosses 0.072 mm at 14.9 %; the form's fractions
// (0 below the second row) say silt 0 %, sand 100 %.
TEST(CurveChart, SieveOnlySandShowsItsFines) {
    const CalcState state = Calculated(
        {{"0", "0.001"}, {"15", "0.075"}, {"40", "0.15"}, {"80", "0.425"}, {"100", "2"}});
    const CurveChart chart = BuildCurveChart(state, false);
    EXPECT_NEAR(chart.Bands[0].Fraction + chart.Bands[1].Fraction, 0.149, 0.001);
    EXPECT_EQ(state.Silt, 0.0);
    EXPECT_EQ(chart.Legend[3], "clay < 0.0048, silt < 0.072, sand < 4.7, gravel < 75 mm");
    EXPECT_EQ(LimitsText(SizeClasses::Boundaries, SizeClassNames),
              "clay < 0.0048 mm, silt < 0.072 mm, sand < 4.7 mm, gravel < 75 mm");
}

// With the run's findings the legend names each extrapolated method, one note per reason.
TEST(CurveChart, LegendNamesTheExtrapolatedMethods) {
    const CalcState state = Calculated(
        {{"0", "0.001"}, {"15", "0.075"}, {"40", "0.15"}, {"80", "0.425"}, {"100", "2"}});
    RunFindings findings;
    findings.Verdicts = EvaluateMethodRanges(state);
    const CurveChart chart = BuildCurveChart(state, findings);
    ASSERT_EQ(chart.Legend.size(), 6u);
    EXPECT_EQ(chart.Legend[4], "Extrapolated (Slichter, Uma): d10 = 0.0178 mm lies below the "
                               "finest measured sieve (0.075 mm)");
    EXPECT_EQ(chart.Legend[5], "Extrapolated (Zunker): the first interval and the fine-fraction "
                               "term give 98 % of 1/de (more than 20 %)");
}

TEST(CurveChart, LegendSaysWhichPorosity) {
    const CurveChart estimated = BuildCurveChart(Calculated(EightRowSample), false);
    EXPECT_EQ(estimated.Legend,
              (std::vector<std::string>{
                  "Uniformity U = d60 / d10 = 5.107", "Porosity = 0.353 (estimated)",
                  "+3\" 0%   Gravel 2%   Sand 94%   Silt 4%   Clay 0%",
                  "clay < 0.0048, silt < 0.072, sand < 4.7, gravel < 75 mm"}));
    const CurveChart measured = BuildCurveChart(Calculated(EightRowSample, "0.3"), true);
    EXPECT_EQ(measured.Legend[1], "Porosity = 0.300 (measured)");
}

TEST(CurveChart, FineCurveTwoDecades) {
    const CurveChart chart = BuildCurveChart(Calculated(FineCurve), false);
    EXPECT_EQ(chart.Axis.FirstDecade, -3);
    EXPECT_EQ(chart.Axis.LastDecade, -1);
    EXPECT_EQ(chart.Marked[0].Label, "d10 = 0.0022 mm");
}

TEST(CurveChart, StatesNoRunCouldLeaveSayWhy) {
    CalcState oneDiameter = Calculated(EightRowSample);
    for (SievePoint& point : oneDiameter.Curve.Points)
        point.Diameter = 0.5;
    CalcState empty;
    CalcState notFinite = Calculated(EightRowSample);
    notFinite.D60 = std::nan("");
    const struct {
        const char* Name;
        const CalcState* State;
        const char* Problem;
    } rows[] = {
        {"AllRowsAtOneDiameter", &oneDiameter,
         "The grain diameters must increase from row to row."},
        {"NoRows", &empty, "The curve needs at least two rows."},
        {"NotFinite", &notFinite, "The calculation gave no finite characteristic diameters."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CurveChart chart = BuildCurveChart(*row.State, false);
        EXPECT_EQ(chart.Problem, row.Problem);
        EXPECT_TRUE(chart.Points.empty());
        EXPECT_TRUE(chart.Legend.empty());
    }
}

} // namespace
} // namespace Kolvaro::Chart

namespace Kolvaro::Chart {
namespace {

bool FinitePlace(const PlotPoint& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && p.X >= -1e-12 && p.X <= 1 + 1e-12 &&
           p.Y >= 0 && p.Y <= 1;
}

bool ReadableText(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// Any curve a run accepts, from 2 to 21 rows and from 0.0001 to 1000 mm, gives a chart with
// every place on the plot and every text a number can be read in.
TEST(CurveChart, EveryAcceptedCurveDrawsFinitely) {
    std::mt19937 random(20261220);
    int drawn = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const int rows = std::uniform_int_distribution<int>(2, MaxSieveRows)(random);
        std::vector<double> percents{0.0};
        for (int i = 1; i < rows - 1; ++i)
            percents.push_back(std::uniform_real_distribution<double>(0.1, 99.9)(random));
        percents.push_back(100.0);
        std::sort(percents.begin(), percents.end());
        std::vector<double> logs;
        for (int i = 0; i < rows; ++i)
            logs.push_back(std::uniform_real_distribution<double>(-4.0, 3.0)(random));
        std::sort(logs.begin(), logs.end());
        Rows texts;
        for (int i = 0; i < rows; ++i)
            texts.push_back({FormatPlain(percents[static_cast<std::size_t>(i)]),
                             FormatPlain(std::pow(10.0, logs[static_cast<std::size_t>(i)]))});
        CalcState state;
        SetMethodNames(state);
        if (RunCalculation(state, InputFromRows(texts)))
            continue; // equal neighbours after rounding: the run refuses them
        ++drawn;
        const CurveChart chart = BuildCurveChart(state, false);
        ASSERT_TRUE(chart.Problem.empty());
        for (const SievePointMark& point : chart.Points)
            ASSERT_TRUE(FinitePlace(point.At));
        for (const MarkedDiameter& mark : chart.Marked) {
            ASSERT_TRUE(FinitePlace(mark.At)) << mark.Label;
            ASSERT_TRUE(ReadableText(mark.Label));
        }
        for (const ClassBand& band : chart.Bands)
            ASSERT_TRUE(band.FromX >= 0 && band.ToX <= 1 && band.FromX <= band.ToX);
        for (const std::string& line : chart.Legend)
            ASSERT_TRUE(ReadableText(line)) << line;
        for (const RangeVerdict& verdict : EvaluateMethodRanges(state))
            ASSERT_TRUE(ReadableText(verdict.Text())) << verdict.Text();
    }
    EXPECT_GT(drawn, 1000);
}

} // namespace
} // namespace Kolvaro::Chart
