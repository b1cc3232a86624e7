#pragma once
// The grain-size curve drawn on a widget, at any size the window gives it.

#include <QWidget>

#include "chart/CurveChart.h"

namespace Kolvaro {

class CurveChartWidget final : public QWidget {
public:
    explicit CurveChartWidget(QWidget* parent = nullptr);

    void SetChart(Chart::CurveChart chart);
    const Chart::CurveChart& Chart() const { return Drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart::CurveChart Drawn;
};

} // namespace Kolvaro
