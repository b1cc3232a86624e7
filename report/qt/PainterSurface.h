#pragma once
// The printing surface on a Qt paged device: a printer or a PDF file. Positions are in inches
// from the top-left of the device's paint area (the printable area of a printer; the whole
// page of a PDF written without margins). Text is drawn as real text with the real fonts.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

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
    // A font on this device and its metrics, in device pixels.
    struct DeviceFace {
        DeviceFace(const QFont& font, QPaintDevice* device);
        QFont Font;
        QFontMetricsF Metrics;
    };
    // A surface font at a device's resolution: its own face alone (no fallback fonts merged
    // in) and, made when a text needs it, with Qt's fallback fonts. Neither keeps the device.
    struct DeviceFonts {
        DeviceFonts(const SurfaceFont& font, QPaintDevice* device);
        // Whether the face has the character; asked of Qt once a character of the BMP.
        bool Covers(char32_t code);

        SurfaceFont For;
        double DpiX;
        double DpiY;
        DeviceFace Own;
        std::optional<DeviceFace> Merged;

    private:
        static constexpr char32_t KnownCodes = 0x10000;
        static constexpr signed char Unknown = -1;
        std::vector<signed char> Known; // by code: 1 in the face, 0 not, Unknown not asked yet
    };
    DeviceFonts& FontsOf(const SurfaceFont& font) const;
    // The face that draws and measures text in the font.
    const DeviceFace& FaceFor(const SurfaceFont& font, const QString& text) const;

    QPagedPaintDevice& Device;
    QPainter Painter;
    double DotsPerInchX; // device pixels per inch
    double DotsPerInchY;
    // Every font used so far in the process, with what it was found to cover: documents one
    // after another ask for the same few. A deque keeps them in place. Used from the thread
    // that made the application.
    static std::deque<DeviceFonts>& AllFonts();
    mutable std::size_t LastFonts = 0; // the index of the last one asked for
};

} // namespace Kolvaro
