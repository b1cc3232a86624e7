#include "chart/qt/CurveChartFiles.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cctype>
#include <cmath>

#include "chart/qt/CurveChartPainter.h"
#include "wholefile/WholeFile.h"

namespace Kolvaro::Chart {

namespace {

constexpr int SvgDpi = 96;
constexpr int PdfDpi = 1200;
constexpr double MetresPerInch = 0.0254;

bool WritePng(QIODevice& file, const CurveChart& chart) {
    const QSize pixels(static_cast<int>(SavedChartInches.width() * SavedPngDpi),
                       static_cast<int>(SavedChartInches.height() * SavedPngDpi));
    return CurveChartImage(chart, pixels, SavedPngDpi).save(&file, "PNG");
}

bool WriteSvg(QIODevice& file, const CurveChart& chart) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(SvgDpi);
    const QSize pixels(static_cast<int>(SavedChartInches.width() * SvgDpi),
                       static_cast<int>(SavedChartInches.height() * SvgDpi));
    svg.setSize(pixels);
    svg.setViewBox(QRect(QPoint(0, 0), pixels));
    svg.setTitle(QString::fromStdString(chart.Title));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
    DrawCurveChart(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), chart);
    return painter.end();
}

bool WritePdf(QIODevice& file, const CurveChart& chart) {
    QPdfWriter pdf(&file);
    pdf.setResolution(PdfDpi);
    pdf.setCreator(QStringLiteral("Kolvaro"));
    pdf.setTitle(QString::fromStdString(chart.Title));
    pdf.setPageLayout(QPageLayout(QPageSize(SavedChartInches, QPageSize::Inch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QSizeF pixels(SavedChartInches.width() * PdfDpi, SavedChartInches.height() * PdfDpi);
    DrawCurveChart(painter, QRectF(QPointF(0, 0), pixels), chart);
    return painter.end();
}

} // namespace

ChartFileFormat ChartFileFormatOf(const std::filesystem::path& path) {
    std::string suffix = path.extension().string();
    for (char& c : suffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (suffix == ".png")
        return ChartFileFormat::Png;
    if (suffix == ".svg")
        return ChartFileFormat::Svg;
    if (suffix == ".pdf")
        return ChartFileFormat::Pdf;
    return ChartFileFormat::Unknown;
}

QImage CurveChartImage(const CurveChart& chart, QSize pixels, int dotsPerInch) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawCurveChart(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), chart);
    painter.end();
    return image;
}

std::string SaveCurveChart(const std::filesystem::path& path, const CurveChart& chart) {
    const ChartFileFormat format = ChartFileFormatOf(path);
    if (format == ChartFileFormat::Unknown)
        return ChartFormatUnknownText(path);
    // Drawn in memory first, then written whole or not at all.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    bool written = false;
    switch (format) {
    case ChartFileFormat::Png:
        written = WritePng(file, chart);
        break;
    case ChartFileFormat::Svg:
        written = WriteSvg(file, chart);
        break;
    case ChartFileFormat::Pdf:
        written = WritePdf(file, chart);
        break;
    case ChartFileFormat::Unknown:
        break;
    }
    if (!written)
        return ChartWriteFailedText(path, "the picture could not be drawn");
    const QByteArray& bytes = file.data();
    const std::string cause = WriteWholeFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!cause.empty())
        return ChartWriteFailedText(path, cause);
    return {};
}

std::string ChartWriteFailedText(const std::filesystem::path& path, const std::string& cause) {
    return "The curve could not be written to the file " + path.string() + ": " + cause + ".";
}

std::string ChartFormatUnknownText(const std::filesystem::path& path) {
    return "The curve can be saved only as a .png, .svg or .pdf file: " + path.string();
}

} // namespace Kolvaro::Chart
