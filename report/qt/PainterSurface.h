#pragma once
// The printing surface on a Qt paged device: a printer or a PDF file. Positions are in inches
// from the top-left of the device's paint area (the printable area of a printer; the whole
// page of a PDF written without margins). Text is drawn as real text with the real fonts.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>

#include "report/PrintingSurfaceBase.h"

class QPagedPaintDevice;

namespace Kolvaro {

class PainterSurface : public PrintingSurfaceBase {
public:
    // The device must outlive the surface. Nothing is opened until the first output.
    explicit PainterSurface(QPagedPaintDevice& device);
    ~PainterSurface() override;

    // The Qt font a surface font is drawn with.
    static QFont QtFont(const SurfaceFont& font);

protected:
    bool BeginDocument() override;
    void BeginNextPage() override;
    void EndDocument() override;
    double MeasureText(const SurfaceFont& font, const std::string& text) const override;
    double LineHeight(const SurfaceFont& font) const override;
    double AverageCharWidth(const SurfaceFont& font) const override;
    void DrawText(const SurfaceFont& font, double x, double y, const std::string& text) override;
    void DrawPicture(PictureId picture, double x, double y) override;
    void DrawPicture(PictureId picture, double x, double y, double width, double height) override;

    // For devices that draw more than text and pictures on the same pages; active from the
    // first output to the end of the document.
    QPainter& DevicePainter() { return Painter; }
    double PixelsPerInchX() const { return DotsPerInchX; } // device pixels per inch
    double PixelsPerInchY() const { return DotsPerInchY; }

private:
    // Metrics of the font on this device, in device pixels; the last font is kept.
    const QFontMetricsF& Metrics(const SurfaceFont& font) const;
    const QFont& DeviceFont(const SurfaceFont& font) const;

    QPagedPaintDevice& Device;
    QPainter Painter;
    double DotsPerInchX; // device pixels per inch
    double DotsPerInchY;
    mutable std::optional<SurfaceFont> CachedFor;
    mutable QFont CachedFont;
    mutable std::optional<QFontMetricsF> CachedMetrics;
};

} // namespace Kolvaro
