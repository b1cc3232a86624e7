#include "report/qt/PainterSurface.h"

#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/WordByWordText.h"

namespace Kolvaro {

namespace {

const Picture& PictureFor(PictureId id) {
    return id.IsLogo() ? Logo::Image1() : Formulas::Method(id.Sheet);
}

// The classic average character width: the lower-case letters and the blank weighted by their
// frequency in English text (per mille). Newer fonts, the Liberation substitutes among them,
// store a plain mean over all glyphs as their average, which is some 40 % wider and would
// spread the print zones so that the sample block's values no longer line up.
double WeightedAverageCharWidth(const QFontMetricsF& metrics) {
    static constexpr int Weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                        56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += Weights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000.0;
}

} // namespace

PainterSurface::PainterSurface(QPagedPaintDevice& device)
    : Device(device), DotsPerInchX(device.logicalDpiX()), DotsPerInchY(device.logicalDpiY()) {}

PainterSurface::~PainterSurface() {
    if (Painter.isActive())
        Painter.end();
}

QFont PainterSurface::QtFont(const SurfaceFont& font) {
    QFont qtFont(QString::fromStdString(font.Name));
    qtFont.setPointSizeF(font.Size);
    qtFont.setBold(font.Bold);
    qtFont.setItalic(font.Italic);
    qtFont.setUnderline(font.Underline);
    // Printed widths must not depend on the screen's hinting.
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    return qtFont;
}

const QFont& PainterSurface::DeviceFont(const SurfaceFont& font) const {
    if (!CachedFor || !(*CachedFor == font)) {
        CachedFont = QFont(QtFont(font), &Device);
        CachedMetrics.emplace(CachedFont, &Device);
        CachedFor = font;
    }
    return CachedFont;
}

const QFontMetricsF& PainterSurface::Metrics(const SurfaceFont& font) const {
    DeviceFont(font);
    return *CachedMetrics;
}

bool PainterSurface::BeginDocument() {
    if (!Painter.begin(&Device))
        return false;
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    return true;
}

void PainterSurface::BeginNextPage() {
    Device.newPage();
}

void PainterSurface::EndDocument() {
    Painter.end();
}

double PainterSurface::MeasureText(const SurfaceFont& font, const std::string& text) const {
    return Metrics(font).horizontalAdvance(QString::fromStdString(text)) / DotsPerInchX;
}

double PainterSurface::LineHeight(const SurfaceFont& font) const {
    return Metrics(font).lineSpacing() / DotsPerInchY;
}

double PainterSurface::AverageCharWidth(const SurfaceFont& font) const {
    return WeightedAverageCharWidth(Metrics(font)) / DotsPerInchX;
}

void PainterSurface::DrawText(const SurfaceFont& font, double x, double y,
                              const std::string& text) {
    Painter.setFont(DeviceFont(font));
    Painter.setPen(Qt::black);
    const double baseline = y * DotsPerInchY + Metrics(font).ascent();
    DrawTextWordByWord(Painter, QPointF(x * DotsPerInchX, baseline), QString::fromStdString(text));
}

void PainterSurface::DrawPicture(PictureId picture, double x, double y) {
    const InchSize size = PictureFor(picture).NaturalSize();
    DrawPicture(picture, x, y, size.Width, size.Height);
}

void PainterSurface::DrawPicture(PictureId picture, double x, double y, double width,
                                 double height) {
    Painter.save();
    PictureFor(picture).Draw(Painter, QRectF(x * DotsPerInchX, y * DotsPerInchY,
                                             width * DotsPerInchX, height * DotsPerInchY));
    Painter.restore();
}

} // namespace Kolvaro
