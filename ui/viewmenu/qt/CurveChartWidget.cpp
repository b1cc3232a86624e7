#include "ui/viewmenu/qt/CurveChartWidget.h"

#include <QPainter>

#include "chart/qt/CurveChartPainter.h"

namespace Kolvaro {

CurveChartWidget::CurveChartWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setMinimumSize(360, 240);
}

void CurveChartWidget::SetChart(Chart::CurveChart chart) {
    Drawn = std::move(chart);
    update();
}

void CurveChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    Chart::DrawCurveChart(painter, area, Drawn);
}

} // namespace Kolvaro
