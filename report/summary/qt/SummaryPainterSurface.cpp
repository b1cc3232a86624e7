#include "report/summary/qt/SummaryPainterSurface.h"

#include <QPen>

#include "chart/qt/CurveChartPainter.h"

namespace Kolvaro {

namespace {
constexpr double RulePoints = 0.6;
}

void SummaryPainterSurface::DrawChart(const Chart::CurveChart& chart, double x, double y,
                                      double width, double height) {
    if (!DevicePainter().isActive())
        return;
    Chart::DrawCurveChart(DevicePainter(),
                          QRectF(x * PixelsPerInchX(), y * PixelsPerInchY(),
                                 width * PixelsPerInchX(), height * PixelsPerInchY()),
                          chart);
}

void SummaryPainterSurface::DrawRule(double x1, double y1, double x2, double y2) {
    if (!DevicePainter().isActive())
        return;
    QPainter& painter = DevicePainter();
    painter.save();
    painter.setPen(QPen(Qt::black, RulePoints * PixelsPerInchY() / 72.0));
    painter.drawLine(QPointF(x1 * PixelsPerInchX(), y1 * PixelsPerInchY()),
                     QPointF(x2 * PixelsPerInchX(), y2 * PixelsPerInchY()));
    painter.restore();
}

} // namespace Kolvaro
