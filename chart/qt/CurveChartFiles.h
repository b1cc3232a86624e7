#pragma once
// The curve written to a picture file, whole or not at all: PNG, SVG or PDF by the name's
// extension.

#include <QImage>
#include <QSizeF>
#include <QString>

#include <filesystem>
#include <string>

#include "chart/CurveChart.h"

namespace Kolvaro::Chart {

enum class ChartFileFormat { Png, Svg, Pdf, Unknown };

// By the extension, in any letter case: .png, .svg, .pdf.
ChartFileFormat ChartFileFormatOf(const std::filesystem::path& path);

// The size of a saved curve, inches; PNG pictures have 200 pixels to the inch.
inline constexpr QSizeF SavedChartInches{9.0, 6.0};
inline constexpr int SavedPngDpi = 200;

// Draws the chart in memory and writes it with WriteWholeFile; returns an empty text on
// success, else the message for the user.
std::string SaveCurveChart(const std::filesystem::path& path, const CurveChart& chart);

// The chart as a picture of the given size in pixels at the given resolution, for the
// clipboard and the PNG file.
QImage CurveChartImage(const CurveChart& chart, QSize pixels, int dotsPerInch);

// "The curve could not be written to the file <path>: <cause>."
std::string ChartWriteFailedText(const std::filesystem::path& path, const std::string& cause);
// "The curve can be saved only as a .png, .svg or .pdf file: <path>"
std::string ChartFormatUnknownText(const std::filesystem::path& path);

} // namespace Kolvaro::Chart
