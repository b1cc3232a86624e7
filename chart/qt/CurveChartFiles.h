#pragma once
// The curve written to a picture file, whole or not at all: PNG, SVG or PDF by the name's
// extension.

#include <QImage>
#include <QSizeF>
#include <QString>

#include <string>

#include "chart/CurveChart.h"

namespace Kolvaro::Chart {

enum class ChartFileFormat { Png, Svg, Pdf, Unknown };

// By the extension, in any letter case: .png, .svg, .pdf.
ChartFileFormat ChartFileFormatOf(const QString& path);

// The size of a saved curve, inches; PNG pictures have 200 pixels to the inch.
inline constexpr QSizeF SavedChartInches{9.0, 6.0};
inline constexpr int SavedPngDpi = 200;

// Writes the chart; returns an empty text on success, else the message for the user. The
// file is replaced only when the whole picture was written.
std::string SaveCurveChart(const QString& path, const CurveChart& chart);

// The chart as a picture of the given size in pixels at the given resolution, for the
// clipboard and the PNG file.
QImage CurveChartImage(const CurveChart& chart, QSize pixels, int dotsPerInch);

// "The curve could not be written to the file <path>."
std::string ChartWriteFailedText(const QString& path);
// "The curve can be saved only as a .png, .svg or .pdf file: <path>"
std::string ChartFormatUnknownText(const QString& path);

} // namespace Kolvaro::Chart
