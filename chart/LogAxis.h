#pragma once
// The grain-diameter axis of the curve: whole decades on a log scale, increasing to the right.
// The decades are whole numbers throughout, so that an axis over any finite positive
// diameters, the largest and the smallest a double holds among them, is built in a few steps
// and labelled without a number that is not one.

#include <string>
#include <vector>

namespace Kolvaro::Chart {

struct AxisTick {
    int Multiple = 1; // the tick is at Multiple * 10^Exponent mm: 1 for a decade, else 2..9
    int Exponent = 0;
    double X = 0.0;      // 0 at the left end of the axis, 1 at the right end
    bool Decade = false; // a whole power of ten; otherwise 2..9 times one
    std::string Label;   // "0.01", "1", "100", "0.2" on a short axis; empty for the others
};

struct LogAxis {
    int FirstDecade = -1; // the axis runs from 10^FirstDecade mm ...
    int LastDecade = 0;   // ... to 10^LastDecade mm; always at least one decade

    // The whole decades that cover the diameters from smallest to largest, both finite and
    // greater than 0. A diameter that is a power of ten as written ("0.001") starts its own
    // decade.
    static LogAxis Covering(double smallest, double largest);

    int Decades() const { return LastDecade - FirstDecade; }
    // Where a diameter lies along the axis: 0 at 10^FirstDecade, 1 at 10^LastDecade; log scale.
    double X(double diameter) const;
    // One tick per decade and per 2..9 times a decade between them; on an axis of more than
    // MaxLabelledDecades decades only every few decades, with nothing between them. The
    // decades are labelled, and on an axis of at most ShortAxisDecades decades also the 2 and
    // 5 times a decade.
    std::vector<AxisTick> Ticks() const;

    static constexpr int MaxLabelledDecades = 10;
    static constexpr int ShortAxisDecades = 2;
};

// The text of multiple * 10^exponent mm (multiple 1..9) as FormatPlain writes that number:
// "0.002", "50", "1E+300".
std::string DecadeMultipleText(int multiple, int exponent);

} // namespace Kolvaro::Chart
