#pragma once
// Draws a curve chart with QPainter: on a widget, into a PDF page, a PNG or an SVG picture.

#include <QRectF>
#include <QSizeF>

#include "chart/CurveChart.h"

class QPaintDevice;
class QPainter;

namespace Kolvaro::Chart {

// Draws the chart into area (device pixels of the painter). Text sizes and line widths are
// in points of the painter's device, so the chart reads the same on screen and on paper. A
// chart with a Problem shows the frame and the problem's text.
void DrawCurveChart(QPainter& painter, const QRectF& area, const CurveChart& chart);

// The smallest area (device pixels, whole) in which DrawCurveChart draws the chart rather than
// saying that there is too little room: the plot keeps its least size, and each legend item
// fits on a row.
QSizeF CurveChartMinimumArea(const QPaintDevice& device, const CurveChart& chart);

} // namespace Kolvaro::Chart
