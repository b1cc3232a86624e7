// The report's fixed places, pinned to their inches: the page tests check that items stand at
// the table's places, this test that the table holds the places of the printed page.

#include <gtest/gtest.h>

#include "report/ReportLayout.h"

namespace Kolvaro::ReportLayout {
namespace {

TEST(ReportLayout, EveryPlaceInInches) {
    struct Case {
        const char* Name;
        double Value;  // inches, from the table
        double Inches; // the page's place
    };
    const Case cases[] = {
        {"LeftMargin", LeftMargin, 0.5},
        {"HeaderTop", HeaderTop, 0.5},
        {"DateRightEdge", DateRightEdge, 7.5},
        {"TitleTop", TitleTop, 2.0},
        {"SieveTableTop", SieveTableTop, 2.4},
        {"PercentHeadX", PercentHeadX, 0.6},
        {"SecondHeadX", SecondHeadX, 1.35},
        {"PercentRightEdge", PercentRightEdge, 1.0},
        {"DiameterAnchor", DiameterAnchor, 1.65},
        {"SizeLabelX", SizeLabelX, 1.4},
        {"LogoBox.X", LogoBox.X, 0.5},
        {"LogoBox.Y", LogoBox.Y, 9.8},
        {"LogoBox.Width", LogoBox.Width, 2.98},
        {"LogoBox.Height", LogoBox.Height, 0.55},
        {"KLineTop", KLineTop, 3.2},
        {"KLabelX", KLabelX, 2.7},
        {"KValueX", KValueX, 3.0},
        {"SheetOrigin.X", SheetOrigin.X, 2.25},
        {"SheetOrigin.Y", SheetOrigin.Y, 2.37},
        {"HazenFactor.X", HazenFactor.X, 5.0},
        {"HazenFactor.Y", HazenFactor.Y, 2.78},
        {"UmaFactor.X", UmaFactor.X, 4.8},
        {"UmaFactor.Y", UmaFactor.Y, 2.66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Value, c.Inches); // the same decimal literal, so exactly equal
    }
}

} // namespace
} // namespace Kolvaro::ReportLayout
