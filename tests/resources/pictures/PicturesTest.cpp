// The logo and the window icon.

#include <QImage>
#include <QPixmap>

#include <array>
#include <thread>

#include <gtest/gtest.h>

#include "tests/resources/pictures/SheetTestSupport.h"

namespace Kolvaro {
namespace {

TEST(Logo, NaturalSizeAndPaint) {
    const Picture& logo = Logo::Image1();
    EXPECT_DOUBLE_EQ(logo.NaturalSize().Width, 6802.0 / 1440.0);
    EXPECT_DOUBLE_EQ(logo.NaturalSize().Height, 1240.0 / 1440.0);
    const QImage image = Testing::Render(logo, 150);
    // The mark at the left and the text to its right both paint.
    EXPECT_GT(Testing::PaintedPixels(image, QRectF(0.0, 0.0, 1.15, 0.86), 150), 1000);
    EXPECT_GT(Testing::PaintedPixels(image, QRectF(1.2, 0.0, 3.5, 0.86), 150), 1000);
}

TEST(WindowIcon, GlobeAtBothSizesTransparentOutsideTheCircle) {
    const QIcon icon = WindowIcon();
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(side - 1, side - 1)), 0);
        int blue = 0;
        int green = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c.alpha() == 255 && c.blue() > c.red() + 60 && c.blue() > c.green();
                green += c.alpha() == 255 && c.green() > c.red() + 60 && c.green() > c.blue();
            }
        EXPECT_GT(blue, side * side / 10);
        EXPECT_GT(green, side * side / 10);
    }
}

// The program's start draws the icon on a thread of its own while the main window is made.
TEST(WindowIcon, DrawnOnAnotherThreadItIsTheIconDrawnHere) {
    std::array<QImage, 2> there;
    std::thread drawing([&] {
        there = {IconImage(16), IconImage(32)};
        RenderWindowIcon();
    });
    drawing.join();
    const QIcon icon = WindowIcon();
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        const QImage here = IconImage(side);
        ASSERT_FALSE(here.isNull());
        EXPECT_EQ(there[side == 16 ? 0 : 1], here);
        EXPECT_EQ(icon.pixmap(side, side).toImage().convertToFormat(here.format()), here);
    }
}

} // namespace
} // namespace Kolvaro
