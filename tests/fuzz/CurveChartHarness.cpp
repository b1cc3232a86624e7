#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "chart/CurveChartBuilder.h"
#include "tests/fuzz/FuzzHarness.h"

namespace Kolvaro::Fuzz {

namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

bool On(double value) {
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// Within the plot, allowing for the rounding of a logarithm at its ends.
bool OnPlot(const Chart::PlotPoint& at) {
    constexpr double Slack = 1e-9;
    return std::isfinite(at.X) && std::isfinite(at.Y) && at.X >= -Slack && at.X <= 1 + Slack &&
           at.Y >= 0.0 && at.Y <= 1.0;
}

bool NumbersOnly(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
           text.find("NaN") == std::string::npos && text.find("Inf") == std::string::npos;
}

} // namespace

void FuzzCurveChart(const std::uint8_t* data, std::size_t size) {
    const CalcInput input = CalcInputFromBytes(data, size);
    CalcState state;
    SetMethodNames(state);
    if (RunCalculation(state, input, nullptr))
        return;
    const auto start = std::chrono::steady_clock::now();
    const Chart::CurveChart chart = Chart::BuildCurveChart(state, !input.Porosity.empty());
    // A few thousand ticks at most, built in well under a second whatever the diameters.
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1))
        Broken("the chart took more than a second");
    if (!chart.Problem.empty())
        Broken("a successful run gave a curve that cannot be drawn");
    const Chart::LogAxis& axis = chart.Axis;
    if (axis.Decades() < 1)
        Broken("an axis of no decade");
    if (chart.DiameterTicks.empty() || chart.DiameterTicks.size() > 200)
        Broken("too few or too many ticks");
    for (const Chart::AxisTick& tick : chart.DiameterTicks)
        if (!On(tick.X) || !NumbersOnly(tick.Label) || (tick.Decade && tick.Label.empty()))
            Broken("a tick off the axis or a label that is not a number");
    if (chart.DiameterTicks.front().X != 0.0 || chart.DiameterTicks.back().X != 1.0)
        Broken("the axis ends are not ticked");
    if (chart.Points.size() != static_cast<std::size_t>(state.Curve.Count()))
        Broken("a sieve row is missing from the chart");
    for (const Chart::SievePointMark& point : chart.Points)
        if (!OnPlot(point.At))
            Broken("a sieve row off the plot");
    for (const Chart::PlotPoint& at : chart.Curve)
        if (!OnPlot(at))
            Broken("the curve leaves the plot");
    for (const Chart::MarkedDiameter& mark : chart.Marked)
        if (!OnPlot(mark.At) || !NumbersOnly(mark.Label))
            Broken("a marked diameter off the plot or not a number");
    for (const Chart::ClassBand& band : chart.Bands)
        if (!On(band.FromX) || !On(band.ToX) || band.FromX > band.ToX || !NumbersOnly(band.Percent))
            Broken("a size class off the axis");
    for (const std::string& line : chart.Legend)
        if (!NumbersOnly(line))
            Broken("the legend shows a value that is not a number");
}

} // namespace Kolvaro::Fuzz
