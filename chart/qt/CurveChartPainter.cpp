#include "chart/qt/CurveChartPainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kolvaro::Chart {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Device pixels per point, and the fonts at their point sizes on this device.
class Scale {
public:
    explicit Scale(const QPaintDevice* device) {
        const int dpi = device != nullptr ? device->logicalDpiY() : 96;
        PerPoint = (dpi > 0 ? dpi : 96) / 72.0;
    }
    double Points(double points) const { return points * PerPoint; }
    QFont Font(double points, bool bold = false) const {
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, static_cast<int>(Points(points) + 0.5)));
        font.setBold(bold);
        // The same text widths on screen and on paper.
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }
    QPen Pen(const QColor& color, double points, Qt::PenStyle style = Qt::SolidLine) const {
        QPen pen(color, Points(points), style);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }

private:
    double PerPoint = 96 / 72.0;
};

constexpr double LabelPoints = 8.0;
constexpr double TitlePoints = 10.0;
constexpr double LegendGapPoints = 12.0;
// The smallest plot that shows the curve, its marks and the axis labels apart.
constexpr double MinimumPlotWidthPoints = 150.0;
constexpr double MinimumPlotHeightPoints = 90.0;

const QColor BandColours[] = {QColor(222, 208, 190), QColor(238, 232, 200), QColor(250, 240, 210),
                              QColor(224, 224, 216), QColor(206, 216, 230)};
const QColor CurveColour(20, 70, 160);
const QColor MarkColour(190, 40, 30);
const QColor GridColour(170, 170, 170);

struct Plot {
    QRectF Rect;
    QPointF At(const PlotPoint& p) const {
        return {Rect.left() + p.X * Rect.width(), Rect.bottom() - p.Y * Rect.height()};
    }
    double X(double x) const { return Rect.left() + x * Rect.width(); }
    double Y(double y) const { return Rect.bottom() - y * Rect.height(); }
};

void DrawBands(QPainter& painter, const Plot& plot, const CurveChart& chart, const Scale& scale,
               double labelTop) {
    const QFontMetricsF metrics(scale.Font(LabelPoints), painter.device());
    painter.setFont(scale.Font(LabelPoints));
    for (std::size_t i = 0; i < chart.Bands.size(); ++i) {
        const ClassBand& band = chart.Bands[i];
        if (!band.OnAxis())
            continue;
        const QRectF rect(QPointF(plot.X(band.FromX), plot.Rect.top()),
                          QPointF(plot.X(band.ToX), plot.Rect.bottom()));
        painter.fillRect(rect, BandColours[i % std::size(BandColours)]);
        // Name and percentage above the band when they fit; the legend lists all five.
        const QString name = Text(band.Name);
        const QString percent = Text(band.Percent);
        const double needed =
            std::max(metrics.horizontalAdvance(name), metrics.horizontalAdvance(percent));
        if (needed + scale.Points(2) > rect.width())
            continue;
        painter.setPen(Qt::black);
        const QRectF nameBox(rect.left(), labelTop, rect.width(), metrics.height());
        painter.drawText(nameBox, Qt::AlignHCenter | Qt::AlignTop, name);
        painter.drawText(nameBox.translated(0, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         percent);
    }
    painter.setPen(scale.Pen(QColor(120, 100, 80), 0.75, Qt::DashLine));
    for (const ClassBand& band : chart.Bands)
        if (band.OnAxis() && band.FromX > 0.0)
            painter.drawLine(QPointF(plot.X(band.FromX), plot.Rect.top()),
                             QPointF(plot.X(band.FromX), plot.Rect.bottom()));
}

void DrawGridAndAxes(QPainter& painter, const Plot& plot, const CurveChart& chart,
                     const Scale& scale) {
    const QFontMetricsF metrics(scale.Font(LabelPoints), painter.device());
    painter.setFont(scale.Font(LabelPoints));
    for (const AxisTick& tick : chart.DiameterTicks) {
        const double x = plot.X(tick.X);
        painter.setPen(scale.Pen(GridColour, tick.Decade ? 0.6 : 0.25));
        painter.drawLine(QPointF(x, plot.Rect.top()), QPointF(x, plot.Rect.bottom()));
        painter.setPen(scale.Pen(Qt::black, 0.5));
        const double length = scale.Points(tick.Decade ? 4 : 2);
        painter.drawLine(QPointF(x, plot.Rect.bottom()), QPointF(x, plot.Rect.bottom() + length));
        if (!tick.Label.empty()) {
            const QString label = Text(tick.Label);
            const double width = metrics.horizontalAdvance(label);
            painter.drawText(
                QPointF(x - width / 2, plot.Rect.bottom() + scale.Points(5) + metrics.ascent()),
                label);
        }
    }
    for (const PercentTick& tick : chart.PercentTicks) {
        const double y = plot.Y(tick.Y);
        painter.setPen(scale.Pen(GridColour, 0.25));
        painter.drawLine(QPointF(plot.Rect.left(), y), QPointF(plot.Rect.right(), y));
        painter.setPen(scale.Pen(Qt::black, 0.5));
        painter.drawLine(QPointF(plot.Rect.left() - scale.Points(3), y),
                         QPointF(plot.Rect.left(), y));
        const QString label = Text(tick.Label);
        painter.drawText(
            QPointF(plot.Rect.left() - scale.Points(5) - metrics.horizontalAdvance(label),
                    y + metrics.ascent() / 2 - metrics.descent() / 2),
            label);
    }
    painter.setPen(scale.Pen(Qt::black, 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.Rect);
}

void DrawCurve(QPainter& painter, const Plot& plot, const CurveChart& chart, const Scale& scale) {
    QPolygonF line;
    for (const PlotPoint& p : chart.Curve)
        line << plot.At(p);
    painter.setPen(scale.Pen(CurveColour, 1.4));
    painter.drawPolyline(line);
    painter.setPen(scale.Pen(CurveColour, 0.8));
    painter.setBrush(Qt::white);
    const double radius = scale.Points(2.2);
    for (const SievePointMark& point : chart.Points)
        painter.drawEllipse(plot.At(point.At), radius, radius);
    painter.setBrush(Qt::NoBrush);
}

void DrawMarked(QPainter& painter, const Plot& plot, const CurveChart& chart, const Scale& scale) {
    const QFontMetricsF metrics(scale.Font(LabelPoints), painter.device());
    painter.setFont(scale.Font(LabelPoints));
    // Labels right of their points, pushed up where two would overlap (d17 and d20 lie close).
    // Every line first, then the labels over them.
    for (const MarkedDiameter& mark : chart.Marked) {
        const QPointF at = plot.At(mark.At);
        painter.setPen(scale.Pen(MarkColour, 0.6, Qt::DashLine));
        painter.drawLine(QPointF(at.x(), plot.Rect.bottom()), at);
        painter.drawLine(QPointF(plot.Rect.left(), at.y()), at);
        painter.setPen(scale.Pen(MarkColour, 0.8));
        painter.setBrush(MarkColour);
        painter.drawEllipse(at, scale.Points(1.6), scale.Points(1.6));
        painter.setBrush(Qt::NoBrush);
    }
    double previousTop = plot.Rect.bottom() + metrics.height();
    for (const MarkedDiameter& mark : chart.Marked) {
        const QPointF at = plot.At(mark.At);
        const QString label = Text(mark.Label);
        double top = std::min(at.y() + scale.Points(1), previousTop - metrics.height());
        top = std::max(top, plot.Rect.top());
        previousTop = top;
        double left = at.x() + scale.Points(4);
        const double width = metrics.horizontalAdvance(label);
        if (left + width > plot.Rect.right() - scale.Points(2))
            left = at.x() - scale.Points(4) - width; // no room on the right: left of the point
        const QRectF box(left - scale.Points(1), top, width + scale.Points(2), metrics.height());
        painter.fillRect(box, QColor(255, 255, 255, 225));
        painter.setPen(MarkColour);
        painter.drawText(QPointF(left, top + metrics.ascent()), label);
    }
}

// The legend's items in rows under the plot, as many to a row as its width takes; never over
// the curve.
std::vector<QString> LegendRows(const CurveChart& chart, const QFontMetricsF& metrics, double width,
                                double gap) {
    std::vector<QString> rows;
    QString row;
    for (const std::string& item : chart.Legend) {
        const QString text = Text(item);
        const QString joined = row.isEmpty() ? text : row + QStringLiteral("      ") + text;
        if (!row.isEmpty() && metrics.horizontalAdvance(joined) + gap > width) {
            rows.push_back(row);
            row = text;
        } else {
            row = joined;
        }
    }
    if (!row.isEmpty())
        rows.push_back(row);
    return rows;
}

void DrawLegend(QPainter& painter, const QRectF& box, const std::vector<QString>& rows,
                const Scale& scale) {
    const QFontMetricsF metrics(scale.Font(LabelPoints), painter.device());
    painter.setFont(scale.Font(LabelPoints));
    painter.setPen(scale.Pen(QColor(90, 90, 90), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    const double pad = scale.Points(3);
    double y = box.top() + pad + metrics.ascent();
    for (const QString& row : rows) {
        painter.drawText(QPointF(box.left() + 2 * pad, y), row);
        y += metrics.lineSpacing();
    }
}

// Where the parts of the chart go in area. The plot is the rest once the title, the band
// labels, the axis labels and titles and the legend have their room.
struct ChartLayout {
    double BandLabelTop = 0.0;
    Plot PlotArea;
    std::vector<QString> Legend; // its rows
    QRectF LegendBox;
};

ChartLayout LayOut(const QPaintDevice* device, const Scale& scale, const QRectF& area,
                   const CurveChart& chart) {
    const QFontMetricsF label(scale.Font(LabelPoints), device);
    const QFontMetricsF title(scale.Font(TitlePoints, true), device);
    ChartLayout layout;
    layout.BandLabelTop = area.top() + title.height() + scale.Points(2);
    const double left = area.left() + label.height() + scale.Points(8) +
                        label.horizontalAdvance(QStringLiteral("100"));
    const double top = layout.BandLabelTop + 2 * label.height() + scale.Points(2);
    const double right =
        area.right() - label.horizontalAdvance(QStringLiteral("0.001")) / 2 - scale.Points(4);
    layout.Legend = LegendRows(chart, label, right - left, scale.Points(LegendGapPoints));
    const double legendHeight = layout.Legend.size() * label.lineSpacing() + scale.Points(6);
    layout.LegendBox = QRectF(left, area.bottom() - legendHeight, right - left, legendHeight);
    const double bottom = layout.LegendBox.top() - 2 * label.height() - scale.Points(10);
    layout.PlotArea = Plot{QRectF(QPointF(left, top), QPointF(right, bottom))};
    return layout;
}

bool PlotFits(const Plot& plot, const Scale& scale) {
    return plot.Rect.width() >= scale.Points(MinimumPlotWidthPoints) &&
           plot.Rect.height() >= scale.Points(MinimumPlotHeightPoints);
}

} // namespace

QSizeF CurveChartMinimumArea(const QPaintDevice& device, const CurveChart& chart) {
    const Scale scale(&device);
    // The room that the parts round the plot take, measured on an area large enough for all.
    constexpr double Large = 100000;
    const QRectF large(0, 0, Large, Large);
    const ChartLayout wide = LayOut(&device, scale, large, chart);
    // Wide enough for the plot and for each legend item on a row of its own.
    const QFontMetricsF label(scale.Font(LabelPoints), &device);
    double widestItem = 0.0;
    for (const std::string& item : chart.Legend)
        widestItem = std::max(widestItem, label.horizontalAdvance(Text(item)));
    const double plotWidth =
        std::max(scale.Points(MinimumPlotWidthPoints), widestItem + scale.Points(LegendGapPoints));
    double width = std::ceil(Large - wide.PlotArea.Rect.width() + plotWidth);
    while (LayOut(&device, scale, QRectF(0, 0, width, Large), chart).PlotArea.Rect.width() <
           plotWidth)
        width += 1;
    // At that width the legend wraps onto the most rows it ever takes.
    const ChartLayout narrow = LayOut(&device, scale, QRectF(0, 0, width, Large), chart);
    double height =
        std::ceil(Large - narrow.PlotArea.Rect.height() + scale.Points(MinimumPlotHeightPoints));
    // Whole pixels that the rounding of the measures above may still leave a hair too small.
    while (!PlotFits(LayOut(&device, scale, QRectF(0, 0, width, height), chart).PlotArea, scale))
        height += 1;
    return {width, height};
}

void DrawCurveChart(QPainter& painter, const QRectF& area, const CurveChart& chart) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Scale scale(painter.device());
    const QFontMetricsF label(scale.Font(LabelPoints), painter.device());

    painter.setFont(scale.Font(TitlePoints, true));
    painter.setPen(Qt::black);
    const QFontMetricsF title(scale.Font(TitlePoints, true), painter.device());
    painter.drawText(QRectF(area.left(), area.top(), area.width(), title.height()),
                     Qt::AlignHCenter | Qt::AlignTop, Text(chart.Title));

    const ChartLayout layout = LayOut(painter.device(), scale, area, chart);
    const Plot& plot = layout.PlotArea;
    const double bandLabelTop = layout.BandLabelTop;
    const std::vector<QString>& legend = layout.Legend;
    const QRectF& legendBox = layout.LegendBox;

    if (!chart.Problem.empty() || !PlotFits(plot, scale)) {
        painter.setPen(scale.Pen(Qt::black, 0.75));
        painter.drawRect(area.adjusted(1, 1, -1, -1));
        painter.setFont(scale.Font(LabelPoints));
        const std::string why =
            chart.Problem.empty() ? "The window is too small to draw the curve." : chart.Problem;
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Text(why));
        painter.restore();
        return;
    }

    DrawBands(painter, plot, chart, scale, bandLabelTop);
    DrawGridAndAxes(painter, plot, chart, scale);
    painter.save();
    painter.setClipRect(
        plot.Rect.adjusted(-scale.Points(3), -scale.Points(3), scale.Points(3), scale.Points(3)));
    DrawCurve(painter, plot, chart, scale);
    DrawMarked(painter, plot, chart, scale);
    painter.restore();
    DrawLegend(painter, legendBox, legend, scale);

    painter.setFont(scale.Font(LabelPoints));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.Rect.left(), legendBox.top() - label.height() - scale.Points(3),
                            plot.Rect.width(), label.height()),
                     Qt::AlignHCenter | Qt::AlignBottom, Text(chart.DiameterTitle));
    painter.save();
    painter.translate(area.left(), plot.Rect.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.Rect.height() / 2, 0, plot.Rect.height(), label.height()),
                     Qt::AlignHCenter | Qt::AlignTop, Text(chart.PercentTitle));
    painter.restore();
    painter.restore();
}

} // namespace Kolvaro::Chart
