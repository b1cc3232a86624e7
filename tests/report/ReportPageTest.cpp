// The common part of every report page, drawn on a surface with fixed metrics.

#include <gtest/gtest.h>

#include <vector>

#include "calc/NumberText.h"
#include "calc/Water.h"
#include "report/ReportLayout.h"
#include "report/ReportPage.h"
#include "tests/report/RecordingSurface.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

constexpr double Tolerance = 1e-9; // the fake's metrics are exact fractions
namespace L = ReportLayout;

constexpr double Line12 = 0.2; // inches, a 12-pt line of the fake
constexpr double Line14 = 14.0 / 60.0;
constexpr double Zone2 = 2 * 14.0 / 12.0; // second print-zone boundary at 12 pt

double Width12(const std::string& text) {
    return static_cast<double>(text.size()) / 12.0;
}

CalcState ThreePointState() {
    CalcState state;
    state.Curve.Points = {{0.125, 0.25}, {0.5, 4.75}, {1.0, 7.0}};
    state.Plus3 = 0.0;
    state.Gravel = 0.125;
    state.Sand = 0.61;
    state.Silt = 0.2;
    state.Clay = 0.07;
    return state;
}

ReportLocale Locale() {
    return {"17/05/2024", '.'};
}

struct Expected {
    std::string Text;
    double X;
    double Y;
    double Size;
    bool Bold;
    bool Underline;
};

void ExpectItems(const RecordingSurface& surface, const std::vector<Expected>& expected) {
    std::vector<RecordedItem> texts;
    for (const RecordedItem& item : surface.Items)
        if (item.What == RecordedItem::Kind::Text)
            texts.push_back(item);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE("item " + std::to_string(i) + " \"" + e.Text + "\"");
        EXPECT_EQ(texts[i].Text, e.Text);
        EXPECT_NEAR(texts[i].X, e.X, Tolerance);
        EXPECT_NEAR(texts[i].Y, e.Y, Tolerance);
        EXPECT_EQ(texts[i].Font.Name, "Times New Roman");
        EXPECT_EQ(texts[i].Font.Size, e.Size);
        EXPECT_EQ(texts[i].Font.Bold, e.Bold);
        EXPECT_EQ(texts[i].Font.Underline, e.Underline);
        EXPECT_FALSE(texts[i].Font.Italic);
    }
}

TEST(ReportPage, DrawingOrderAndPositions) {
    RecordingSurface surface;
    CalcState state = ThreePointState();
    ReportInput input = FormTexts();
    input.PrintLogo = false;
    PrintSamplePage(surface, state, input, Locale());

    const double header = L::HeaderTop + Line14; // the address line, below the 14-pt company line
    const double rows = L::SieveTableTop + 3 * Line12;
    // Three sieve rows, two blanks, "SIZE", "DISTRIBUTION" and a blank line down to the heads.
    const double sizes = rows + 8 * Line12;
    const std::vector<Expected> expected = {
        {"17/05/2024", L::DateRightEdge - Width12("17/05/2024"), L::HeaderTop, 12, false, false},
        {"Acme Drilling Ltd", L::LeftMargin, L::HeaderTop, 14, true, false},
        {"12 Well Road, Springfield", L::LeftMargin, header, 12, false, false},
        {"Sample ID:  ", L::LeftMargin, header + 2 * Line12, 12, false, false},
        {"BH-3 S2", Zone2, header + 2 * Line12, 12, false, false},
        {"Sample Date:", L::LeftMargin, header + 3 * Line12, 12, false, false},
        {"2024-05-17", Zone2, header + 3 * Line12, 12, false, false},
        {"Interval:   ", L::LeftMargin, header + 4 * Line12, 12, false, false},
        {"4.5 - 5.0 m", Zone2, header + 4 * Line12, 12, false, false},
        {"HYDRAULIC CONDUCTIVITY CALCULATED FROM SIEVE ANALYSIS", L::LeftMargin, L::TitleTop, 14,
         false, true},
        {"SIEVE ANALYSIS", L::LeftMargin, L::SieveTableTop, 12, false, true},
        {"Percent", L::PercentHeadX, L::SieveTableTop + 2 * Line12, 12, false, true},
        {"Diameter", L::SecondHeadX, L::SieveTableTop + 2 * Line12, 12, false, true},
        // Percents end at their right edge; separators end one digit left of the anchor.
        {"12.5", L::PercentRightEdge - Width12("12.5"), rows, 12, false, false},
        {"0.25", L::DiameterAnchor - Width12("0.2"), rows, 12, false, false},
        {"50", L::PercentRightEdge - Width12("50"), rows + Line12, 12, false, false},
        {"4.75", L::DiameterAnchor - Width12("4.7"), rows + Line12, 12, false, false},
        {"100", L::PercentRightEdge - Width12("100"), rows + 2 * Line12, 12, false, false},
        {"7", L::DiameterAnchor - Width12("7.0"), rows + 2 * Line12, 12, false, false},
        {"SIZE", L::LeftMargin, rows + 5 * Line12, 12, false, false},
        {"DISTRIBUTION", L::LeftMargin, rows + 6 * Line12, 12, false, true},
        {"Percent", L::PercentHeadX, sizes, 12, false, true},
        {"Size", L::SecondHeadX, sizes, 12, false, true},
        {"0", L::PercentRightEdge - Width12("0"), sizes + Line12, 12, false, false},
        {"+3\"", L::SizeLabelX, sizes + Line12, 12, false, false},
        {"13", L::PercentRightEdge - Width12("13"), sizes + 2 * Line12, 12, false, false},
        {"Gravel", L::SizeLabelX, sizes + 2 * Line12, 12, false, false},
        {"61", L::PercentRightEdge - Width12("61"), sizes + 3 * Line12, 12, false, false},
        {"Sand", L::SizeLabelX, sizes + 3 * Line12, 12, false, false},
        {"20", L::PercentRightEdge - Width12("20"), sizes + 4 * Line12, 12, false, false},
        {"Silt", L::SizeLabelX, sizes + 4 * Line12, 12, false, false},
        {"7", L::PercentRightEdge - Width12("7"), sizes + 5 * Line12, 12, false, false},
        {"Clay", L::SizeLabelX, sizes + 5 * Line12, 12, false, false},
    };
    ExpectItems(surface, expected);
    EXPECT_NEAR(state.SavedReportY, L::SieveTableTop + (3 + 15) * Line12, Tolerance);
    EXPECT_TRUE(surface.Pictures().empty()) << "no logo when PrintLogo is unticked";

    const SurfaceFont left = surface.Font();
    EXPECT_EQ(left, SurfaceFont{});
}

// Whatever the header holds, the title and everything below it stay where they are.
TEST(ReportPage, HeaderContentsMoveNothingBelowTheTitle) {
    struct Case {
        const char* Name;
        std::string Porosity;
        std::string Company;
    } cases[] = {
        {"NoPorosity", "", "Acme"}, {"WithPorosity", "0.35", "Acme"}, {"EmptyCompany", "0.35", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingSurface surface;
        CalcInput calcInput = EightRowInput();
        calcInput.Porosity = c.Porosity;
        CalcState state = Calculated(calcInput);
        ReportInput input = WithCalculated(FormTexts(), calcInput, state);
        input.Sample.Company = c.Company;
        PrintSamplePage(surface, state, input, Locale());

        EXPECT_NEAR(state.SavedReportY, L::SieveTableTop + (state.Curve.Count() + 15) * Line12,
                    Tolerance);
        const RecordedItem* title =
            surface.FindText("HYDRAULIC CONDUCTIVITY CALCULATED FROM SIEVE ANALYSIS");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Y, L::TitleTop, Tolerance);
        const RecordedItem* porosityLabel = surface.FindText("Porosity:   ");
        EXPECT_EQ(porosityLabel != nullptr, !c.Porosity.empty());
        if (porosityLabel) {
            EXPECT_NEAR(porosityLabel->Y, L::HeaderTop + Line14 + 5 * Line12, Tolerance);
            const RecordedItem* value = surface.FindText(c.Porosity);
            ASSERT_NE(value, nullptr);
            EXPECT_NEAR(value->X, Zone2, Tolerance);
        }
    }
}

// A run at a given temperature names its water at the right edge of the Interval line, in
// the locale's decimal separator; the fixed water's page has no such line.
TEST(ReportPage, WaterLineOnlyForAGivenTemperature) {
    for (const char* porosity : {"", "0.35"}) {
        SCOPED_TRACE(porosity);
        CalcInput calcInput = EightRowInput();
        calcInput.Porosity = porosity;
        CalcState state = Calculated(calcInput);
        ReportInput input = WithCalculated(FormTexts(), calcInput, state);
        RecordingSurface fixed;
        PrintSamplePage(fixed, state, input, Locale());
        input.Run.Water = *Water::AtTemperature(12.5);
        RecordingSurface warm;
        PrintSamplePage(warm, state, input, {"17/05/2024", ','});
        const std::string caption = "Water at 12,5 °C, ν = 1,2178 mm²/s";
        const RecordedItem* line = warm.FindText(caption);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->Y, L::HeaderTop + Line14 + 4 * Line12, Tolerance); // the Interval line
        EXPECT_NEAR(line->X + Width12(caption), L::DateRightEdge, Tolerance);
        EXPECT_EQ(warm.Items.size(), fixed.Items.size() + 1);
        for (const RecordedItem& item : fixed.Items)
            EXPECT_EQ(item.Text.find("Water"), std::string::npos);
        // Everything below stays where it was.
        EXPECT_EQ(warm.FindText("HYDRAULIC CONDUCTIVITY CALCULATED FROM SIEVE ANALYSIS")->Y,
                  L::TitleTop);
    }
}

TEST(ReportPage, LogoFillsItsBoxWhenTicked) {
    RecordingSurface surface;
    CalcState state = ThreePointState();
    ReportInput input = FormTexts();
    input.PrintLogo = true;
    PrintSamplePage(surface, state, input, Locale());

    const std::vector<RecordedItem> pictures = surface.Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].Picture.IsLogo());
    EXPECT_NEAR(pictures[0].X, L::LogoBox.X, Tolerance);
    EXPECT_NEAR(pictures[0].Y, L::LogoBox.Y, Tolerance);
    EXPECT_NEAR(pictures[0].Width, L::LogoBox.Width, Tolerance);
    EXPECT_NEAR(pictures[0].Height, L::LogoBox.Height, Tolerance);
}

TEST(ReportPage, NumbersUseTheSystemDecimalSeparator) {
    RecordingSurface surface;
    CalcState state = ThreePointState();
    PrintSamplePage(surface, state, FormTexts(), {"17.05.2024", ','});
    const RecordedItem* diameter = surface.FindText("0,25");
    ASSERT_NE(diameter, nullptr);
    EXPECT_NEAR(diameter->X, 1.65 - Width12("0,2"), Tolerance);
    EXPECT_NE(surface.FindText("12,5"), nullptr);
}

TEST(ReportPage, DiameterAlignmentText) {
    struct Case {
        const char* Name;
        double Diameter;
        char Separator;
        const char* Expected;
    } cases[] = {
        {"BelowOne", 0.25, '.', "0.2"},
        {"OneDecimal", 9.5, '.', "9.5"},
        {"Whole", 7, '.', "7.0"},
        {"TwoIntegerDigits", 12.5, '.', "12.5"},
        {"Tiny", 0.002, '.', "0.0"},
        {"Hundred", 100, '.', "100.0"},
        {"CommaSeparator", 4.75, ',', "4,7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DiameterAlignmentText(c.Diameter, c.Separator), c.Expected);
    }
}

} // namespace
} // namespace Kolvaro::Testing
