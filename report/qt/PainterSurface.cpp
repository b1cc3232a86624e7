#include "report/qt/PainterSurface.h"

#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include <string>
#include <unordered_map>
#include <utility>

#include "resources/pictures/Pictures.h"
#include "resources/typesetting/SheetFont.h"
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
    SubstituteTimesNewRoman(); // before the first font: the sheets' fonts share its engines
    QFont qtFont(QString::fromStdString(font.Name));
    qtFont.setPointSizeF(font.Size);
    qtFont.setBold(font.Bold);
    qtFont.setItalic(font.Italic);
    qtFont.setUnderline(font.Underline);
    // Printed widths must not depend on the screen's hinting.
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    return qtFont;
}

PainterSurface::DeviceFace::DeviceFace(const QFont& font, QPaintDevice* device)
    : Font(font, device), Metrics(Font, device) {}

PainterSurface::DeviceFonts::DeviceFonts(const SurfaceFont& font, QPaintDevice* device)
    : For(font), DpiX(device->logicalDpiX()), DpiY(device->logicalDpiY()), Own([&] {
          QFont own = QtFont(font);
          own.setStyleStrategy(QFont::NoFontMerging);
          return DeviceFace(own, device);
      }()) {}

bool PainterSurface::DeviceFonts::Covers(char32_t code) {
    if (code >= KnownCodes)
        return Own.Metrics.inFontUcs4(code);
    if (Known.empty())
        Known.assign(KnownCodes, Unknown);
    signed char& known = Known[code];
    if (known == Unknown)
        known = Own.Metrics.inFontUcs4(code) ? 1 : 0;
    return known == 1;
}

std::deque<PainterSurface::DeviceFonts>& PainterSurface::AllFonts() {
    static std::deque<DeviceFonts> fonts;
    return fonts;
}

PainterSurface::DeviceFonts& PainterSurface::FontsOf(const SurfaceFont& font) const {
    std::deque<DeviceFonts>& fonts = AllFonts();
    const auto matches = [&](const DeviceFonts& entry) {
        return entry.For == font && entry.DpiX == DotsPerInchX && entry.DpiY == DotsPerInchY;
    };
    if (LastFonts < fonts.size() && matches(fonts[LastFonts]))
        return fonts[LastFonts];
    for (LastFonts = 0; LastFonts < fonts.size(); ++LastFonts)
        if (matches(fonts[LastFonts]))
            return fonts[LastFonts];
    fonts.emplace_back(font, &Device);
    return fonts.back();
}

const PainterSurface::DeviceFace& PainterSurface::FaceFor(const SurfaceFont& font,
                                                          const QString& text) const {
    DeviceFonts& fonts = FontsOf(font);
    // A text the font has every character of is drawn and measured by the font's own engine;
    // any other one by the font with Qt's fallback fonts merged in, which gives the same
    // glyphs where the font has them but loads engines besides.
    bool covered = true;
    for (qsizetype i = 0; i < text.size() && covered; ++i) {
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        covered = fonts.Covers(code);
    }
    if (covered)
        return fonts.Own;
    if (!fonts.Merged)
        fonts.Merged.emplace(QtFont(font), &Device);
    return *fonts.Merged;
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
    // Widths are kept for the process by font, resolution and text: the pages and the
    // documents of a batch measure the same labels, and wrapping measures a text's beginnings
    // over and over. Dropped whole when it grows past a bound.
    static std::unordered_map<std::string, double> measured;
    constexpr std::size_t MostTexts = 50000;
    std::string key = font.Name;
    key += '\0';
    const double numbers[] = {font.Size, DotsPerInchX};
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key += font.Bold ? 'b' : '-';
    key += font.Italic ? 'i' : '-';
    key += font.Underline ? 'u' : '-';
    key += text;
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    const QString qtText = QString::fromStdString(text);
    const double width = FaceFor(font, qtText).Metrics.horizontalAdvance(qtText) / DotsPerInchX;
    if (measured.size() >= MostTexts)
        measured.clear();
    measured.emplace(std::move(key), width);
    return width;
}

// The line metrics are the font's own, merged fallback fonts or not.
double PainterSurface::LineHeight(const SurfaceFont& font) const {
    return FontsOf(font).Own.Metrics.lineSpacing() / DotsPerInchY;
}

double PainterSurface::AverageCharWidth(const SurfaceFont& font) const {
    return WeightedAverageCharWidth(FontsOf(font).Own.Metrics) / DotsPerInchX;
}

void PainterSurface::DrawText(const SurfaceFont& font, double x, double y,
                              const std::string& text) {
    const QString qtText = QString::fromStdString(text);
    const DeviceFace& face = FaceFor(font, qtText);
    Painter.setFont(face.Font);
    Painter.setPen(Qt::black);
    const double baseline = y * DotsPerInchY + face.Metrics.ascent();
    DrawTextWordByWord(Painter, QPointF(x * DotsPerInchX, baseline), qtText);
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
