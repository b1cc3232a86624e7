// The least area in which the painter draws the curve: at it the curve shows, a pixel less in
// either direction and the painter says that the room is too small.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartPainter.h"
#include "tests/calc/CalcFixtures.h"

namespace Kolvaro::Chart {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;

CurveChart EightRowChart() {
    CalcState state;
    SetMethodNames(state);
    EXPECT_FALSE(RunCalculation(state, InputFromRows(EightRowSample)).has_value());
    return BuildCurveChart(state, false);
}

// Whether the chart drawn in a picture of that size shows the curve (its blue line).
bool DrawsCurve(const CurveChart& chart, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi, as the screen
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawCurveChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
    }
    const QRgb curve = QColor(20, 70, 160).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == curve)
                return true;
    return false;
}

QSize LeastSize(const CurveChart& chart) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const QSizeF least = CurveChartMinimumArea(device, chart);
    const QSize size(static_cast<int>(least.width()), static_cast<int>(least.height()));
    EXPECT_EQ(QSizeF(size), least) << "whole pixels";
    return size;
}

// Without a legend the plot's own least size is all that counts, in both directions.
TEST(CurveChartMinimumAreaTest, IsTheLeastAreaThePainterDrawsThePlotIn) {
    CurveChart chart = EightRowChart();
    chart.Legend.clear();
    const QSize size = LeastSize(chart);
    EXPECT_TRUE(DrawsCurve(chart, size));
    EXPECT_FALSE(DrawsCurve(chart, size - QSize(1, 0))) << "one pixel narrower";
    EXPECT_FALSE(DrawsCurve(chart, size - QSize(0, 1))) << "one pixel lower";
}

// The legend's longest item takes more width than the plot needs, and its rows height.
TEST(CurveChartMinimumAreaTest, MakesRoomForEachLegendItemOnARow) {
    const CurveChart chart = EightRowChart();
    CurveChart bare = chart;
    bare.Legend.clear();
    const QSize size = LeastSize(chart);
    EXPECT_GT(size.width(), LeastSize(bare).width());
    EXPECT_GT(size.height(), LeastSize(bare).height());
    EXPECT_TRUE(DrawsCurve(chart, size));
    EXPECT_FALSE(DrawsCurve(chart, size - QSize(0, 1))) << "one pixel lower";
    // Within the 400 x 300 that the curve window accepted while it could not draw there.
    EXPECT_LT(size.width(), 400);
    EXPECT_LT(size.height(), 300);
}

} // namespace
} // namespace Kolvaro::Chart
