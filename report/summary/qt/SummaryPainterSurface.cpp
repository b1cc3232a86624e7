#include "report/summary/qt/SummaryPainterSurface.h"

#include <QPen>

#include "chart/qt/CurveChartPainter.h"

namespace Kolvaro {

namespace {
constexpr double RulePoints = 0.6;
}

void SummaryPainterSurface::DrawChart(const Chart::CurveChart& chart, double x, double y,
                                      double width, double height) {
    if (!Painter().isActive())
        return;
    Chart::DrawCurveChart(Painter(),
                          QRectF(x * DpiX(), y * DpiY(), width * DpiX(), height * DpiY()), chart);
}

void SummaryPainterSurface::DrawRule(double x1, double y1, double x2, double y2) {
    if (!Painter().isActive())
        return;
    QPainter& painter = Painter();
    painter.save();
    painter.setPen(QPen(Qt::black, RulePoints * DpiY() / 72.0));
    painter.drawLine(QPointF(x1 * DpiX(), y1 * DpiY()), QPointF(x2 * DpiX(), y2 * DpiY()));
    painter.restore();
}

} // namespace Kolvaro
