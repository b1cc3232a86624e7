#pragma once
// What a summary page draws besides text and pictures: the curve and thin rules. Positions
// in inches, as on the printing surface.

#include "chart/CurveChart.h"

namespace Kolvaro {

class SummaryCanvas {
public:
    virtual ~SummaryCanvas() = default;

    // The chart scaled into the box whose top-left corner is (x, y).
    virtual void DrawChart(const Chart::CurveChart& chart, double x, double y, double width,
                           double height) = 0;
    // A thin straight line.
    virtual void DrawRule(double x1, double y1, double x2, double y2) = 0;
};

} // namespace Kolvaro
