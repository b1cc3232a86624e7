#include "ui/information/qt/QtScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Kolvaro {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDpi = 96.0; // used only when the system reports no screen

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : FallbackDpi;
    return dpi > 0.0 ? dpi : FallbackDpi;
}

} // namespace

TwipSize QtScreenTwips::ScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize pixels = screen->geometry().size();
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

double TwipsPerPixel() {
    return TwipsPerInch / LogicalDpi();
}

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

int PixelsToTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * TwipsPerPixel()));
}

} // namespace Kolvaro
