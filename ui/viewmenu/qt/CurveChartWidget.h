#pragma once
// The grain-size curve drawn on a widget, at any size the window gives it down to the least
// that the curve needs; to a screen reader a chart named after its title and described by its
// marked diameters and legend.

#include <QWidget>

#include "chart/CurveChart.h"

namespace Kolvaro {

class CurveChartWidget final : public QWidget {
public:
    explicit CurveChartWidget(QWidget* parent = nullptr);

    void SetChart(Chart::CurveChart chart);
    const Chart::CurveChart& Chart() const { return Drawn; }
    // The least size in which the chart is drawn, for the chart shown.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart::CurveChart Drawn;
};

} // namespace Kolvaro
