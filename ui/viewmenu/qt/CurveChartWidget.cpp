#include "ui/viewmenu/qt/CurveChartWidget.h"

#include <QPainter>

#include <cmath>
#include <string>

#include "chart/qt/CurveChartPainter.h"
#include "ui/viewmenu/qt/AccessibleRoles.h"

namespace Kolvaro {

namespace {

constexpr int Margin = 6; // pixels round the chart

// What the picture shows, for a screen reader: the marked diameters and the legend.
std::string Description(const Chart::CurveChart& chart) {
    if (!chart.Problem.empty())
        return chart.Problem;
    std::string text;
    for (const Chart::MarkedDiameter& mark : chart.Marked)
        text += mark.Label + "; ";
    for (const std::string& item : chart.Legend)
        text += item + "; ";
    return text.empty() ? text : text.substr(0, text.size() - 2);
}

} // namespace

CurveChartWidget::CurveChartWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    SetAccessibleRole(*this, QAccessible::Chart, AccessibleChildren::Hidden);
    setAccessibleName(QString::fromStdString(Drawn.Title));
}

void CurveChartWidget::SetChart(Chart::CurveChart chart) {
    Drawn = std::move(chart);
    setAccessibleName(QString::fromStdString(Drawn.Title));
    setAccessibleDescription(QString::fromStdString(Description(Drawn)));
    updateGeometry(); // the legend's texts set the least size
    update();
}

QSize CurveChartWidget::minimumSizeHint() const {
    const QSizeF area = Chart::CurveChartMinimumArea(*this, Drawn);
    return QSize(static_cast<int>(std::ceil(area.width())),
                 static_cast<int>(std::ceil(area.height())))
        .grownBy(QMargins(Margin, Margin, Margin, Margin));
}

QSize CurveChartWidget::sizeHint() const {
    return minimumSizeHint();
}

void CurveChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    Chart::DrawCurveChart(painter, area, Drawn);
}

} // namespace Kolvaro
