// The load step's centring, shared by the main window and the information windows.

#include <gtest/gtest.h>

#include "twips/CentreOnScreen.h"

namespace Kolvaro {
namespace {

TEST(CentreOnScreen, HalvesOfScreenAndWindowRoundedToTheNearestTwip) {
    struct Case {
        const char* Name;
        TwipsSize Screen;
        TwipsSize Window;
        int Left;
        int Top;
    };
    const Case cases[] = {
        {"1024x768 at 15 twips per pixel", {15360, 11520}, {9600, 7800}, 2880, 1860},
        {"exactly the window's size", {9600, 7800}, {9600, 7800}, 0, 0},
        {"odd screen: half a twip rounds up", {10001, 7801}, {9600, 7800}, 201, 1},
        {"odd window on an even screen", {12000, 9000}, {9601, 7801}, 1200, 600},
        {"smaller, even: negative", {9600, 7200}, {9600, 7800}, 0, -300},
        {"smaller, odd: half a twip rounds away from zero", {9599, 7799}, {9600, 7800}, -1, -1},
        {"no screen reported", {0, 0}, {9600, 7800}, -4800, -3900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TwipsPoint origin = CentreOnScreen(c.Screen, c.Window);
        EXPECT_EQ(origin.Left, c.Left);
        EXPECT_EQ(origin.Top, c.Top);
    }
}

} // namespace
} // namespace Kolvaro
