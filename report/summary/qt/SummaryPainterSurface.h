#pragma once
// The report's painter surface that also draws the summary page's curve and rules, on the
// same pages and with the same fonts as the text.

#include "report/qt/PainterSurface.h"
#include "report/summary/SummaryCanvas.h"

namespace Kolvaro {

class SummaryPainterSurface final : public PainterSurface, public SummaryCanvas {
public:
    using PainterSurface::PainterSurface;

    // Drawn only once the document has begun (the page's first text begins it).
    void DrawChart(const Chart::CurveChart& chart, double x, double y, double width,
                   double height) override;
    void DrawRule(double x1, double y1, double x2, double y2) override;
};

} // namespace Kolvaro
