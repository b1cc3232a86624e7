#include "twips/qt/QtScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>

namespace Kolvaro {
namespace {

constexpr double FallbackDpi = 96.0; // used only when the system reports no resolution

double OrFallback(double dpi) {
    return dpi > 0.0 ? dpi : FallbackDpi;
}

} // namespace

TwipsScale ScaleOf(const QScreen* screen) {
    if (screen == nullptr)
        return {};
    return {OrFallback(screen->logicalDotsPerInchX()), OrFallback(screen->logicalDotsPerInchY())};
}

TwipsScale PrimaryScreenScale() {
    return ScaleOf(QGuiApplication::primaryScreen());
}

TwipsSize ScreenSizeOf(const QScreen* screen) {
    if (screen == nullptr)
        return {};
    const TwipsScale scale = ScaleOf(screen);
    const QSize pixels = screen->geometry().size();
    return {scale.TwipsX(pixels.width()), scale.TwipsY(pixels.height())};
}

TwipsSize QtScreenTwips::ScreenSize() const {
    return ScreenSizeOf(QGuiApplication::primaryScreen());
}

} // namespace Kolvaro
