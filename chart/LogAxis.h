#pragma once
// The grain-diameter axis of the curve: whole decades on a log scale, increasing to the right.

#include <string>
#include <vector>

namespace Kolvaro::Chart {

struct AxisTick {
    double Diameter = 0.0; // mm
    double X = 0.0;        // 0 at the left end of the axis, 1 at the right end
    bool Decade = false;   // a whole power of ten, labelled; otherwise 2..9 times one
    std::string Label;     // "0.01", "1", "100"; empty for the ticks between decades
};

struct LogAxis {
    int FirstDecade = -1; // the axis runs from 10^FirstDecade mm ...
    int LastDecade = 0;   // ... to 10^LastDecade mm; always at least one decade

    // The whole decades that cover the diameters from smallest to largest (both > 0).
    static LogAxis Covering(double smallest, double largest);

    int Decades() const { return LastDecade - FirstDecade; }
    double Smallest() const; // mm, 10^FirstDecade
    double Largest() const;  // mm, 10^LastDecade
    // Where a diameter lies along the axis: 0 at Smallest(), 1 at Largest(); log scale.
    double X(double diameter) const;
    // One tick per decade and per 2..9 times a decade between them; on an axis of more than
    // MaxLabelledDecades decades only every few decades, with nothing between them.
    std::vector<AxisTick> Ticks() const;

    static constexpr int MaxLabelledDecades = 10;
};

// 10^exponent, exact for the decades an axis uses.
double PowerOfTen(int exponent);

} // namespace Kolvaro::Chart
