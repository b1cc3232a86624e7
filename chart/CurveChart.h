#pragma once
// The grain-size curve as a picture to draw: percent finer (0..100, linear) over grain
// diameter (mm, log scale), with the sieve rows, the marked diameters, the size classes and
// a legend. Plain values and finished texts; a renderer only places them.

#include <string>
#include <vector>

#include "chart/LogAxis.h"

namespace Kolvaro::Chart {

// A place on the plot: X along the diameter axis and Y up the percent axis, both 0..1.
struct PlotPoint {
    double X = 0.0;
    double Y = 0.0; // 0 = 0 % finer, 1 = 100 %
};

struct SievePointMark {
    double Diameter = 0.0; // mm
    double Percent = 0.0;  // % finer
    PlotPoint At;
};

// d10, d17, d20 or d60 on the curve.
struct MarkedDiameter {
    std::string Name;      // "d10"
    double Fraction = 0.0; // 0.1
    double Diameter = 0.0; // mm, the engine's value
    std::string Label;     // "d10 = 0.1261 mm"
    PlotPoint At;
};

// One size class between two of the engine's boundaries, clipped to the axis.
struct ClassBand {
    std::string Name;      // "Clay", "Silt", "Sand", "Gravel", "+3\""
    double Fraction = 0.0; // the class's share read off the drawn curve, 0..1
    std::string Percent;   // "97%", as the results panel shows it
    double FromX = 0.0;    // 0..1 along the axis; FromX == ToX when off the axis
    double ToX = 0.0;
    bool OnAxis() const { return ToX > FromX; }
};

struct PercentTick {
    double Y = 0.0;    // 0..1
    std::string Label; // "0", "10", ... "100"
};

struct CurveChart {
    // Empty when the curve can be drawn; otherwise why not, and nothing else is filled.
    std::string Problem;

    std::string Title = "Grain-Size Curve";
    std::string DiameterTitle = "Grain diameter (mm)";
    std::string PercentTitle = "Percent finer (%)";
    LogAxis Axis;
    std::vector<AxisTick> DiameterTicks;
    std::vector<PercentTick> PercentTicks;
    std::vector<SievePointMark> Points; // the entered rows, in order
    std::vector<PlotPoint> Curve;       // the polyline the engine interpolates along
    std::vector<MarkedDiameter> Marked; // d10, d17, d20, d60
    std::vector<ClassBand> Bands;       // Clay, Silt, Sand, Gravel, +3", fine to coarse
    std::vector<std::string> Legend;    // uniformity, porosity, the shares, the limits, notes
};

} // namespace Kolvaro::Chart
