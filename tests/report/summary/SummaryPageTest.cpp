// The summary page against a recording surface with fixed metrics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Water.h"
#include "report/summary/SummaryLayout.h"
#include "report/summary/SummaryPage.h"
#include "tests/report/RecordingSurface.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

class RecordingCanvas : public SummaryCanvas {
public:
    struct ChartCall {
        Chart::CurveChart Chart;
        double X, Y, Width, Height;
    };
    std::vector<ChartCall> Charts;
    int Rules = 0;

    void DrawChart(const Chart::CurveChart& chart, double x, double y, double width,
                   double height) override {
        Charts.push_back({chart, x, y, width, height});
    }
    void DrawRule(double, double, double, double) override { ++Rules; }
};

struct Printed {
    RecordingSurface Surface;
    RecordingCanvas Canvas;
};

void Print(Printed& page, const CalcInput& calcInput, ReportInput input) {
    const CalcState state = Calculated(calcInput);
    PrintSummaryPage(page.Surface, page.Canvas, state, WithCalculated(input, calcInput, state),
                     {"17/05/2024", '.'});
}

// The texts drawn on one line (same page and top), left to right.
std::vector<std::string> LineOf(const RecordingSurface& surface, const std::string& first,
                                int page = 1) {
    const RecordedItem* start = surface.FindText(first, page);
    std::vector<std::string> texts;
    if (start == nullptr)
        return texts;
    for (const RecordedItem& item : surface.Items)
        if (item.What == RecordedItem::Kind::Text && item.Y == start->Y && item.Page == page)
            texts.push_back(item.Text);
    return texts;
}

// Every text of the page joined by blanks: a wrapped note reads as one sentence again.
std::string AllText(const RecordingSurface& surface) {
    std::string text;
    for (const RecordedItem& item : surface.Items)
        if (item.What == RecordedItem::Kind::Text && !item.Text.empty())
            text += (text.empty() ? "" : " ") + item.Text;
    return text;
}

TEST(SummaryPage, EightRowSample) {
    Printed page;
    Print(page, EightRowInput(), FormTexts());
    const RecordingSurface& surface = page.Surface;

    EXPECT_NE(surface.FindText("Acme Drilling Ltd"), nullptr);
    EXPECT_NE(surface.FindText("BH-3 S2"), nullptr);
    const RecordedItem* title = surface.FindText("GRAIN-SIZE CURVE AND CONDUCTIVITY SUMMARY");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Y, SummaryLayout::TitleTop);

    ASSERT_EQ(page.Canvas.Charts.size(), 1u);
    EXPECT_EQ(page.Canvas.Charts[0].Y, SummaryLayout::ChartTop);
    EXPECT_TRUE(page.Canvas.Charts[0].Chart.Problem.empty());
    EXPECT_EQ(page.Canvas.Charts[0].Chart.Legend[1], "Porosity = 0.353 (estimated)");

    EXPECT_EQ(LineOf(surface, "Method"),
              (std::vector<std::string>{"Method", "K (cm/s)", "K (m/d)", "k (m²)", "de (mm)",
                                        "Stated range", "Verdict"}));
    // k = 1.5892e-4 m/s x 1.14e-6 m^2/s / 9.81 m/s^2 = 1.8468e-11 m^2.
    EXPECT_EQ(LineOf(surface, "1  Hazen"),
              (std::vector<std::string>{"1  Hazen", "1.59E-02", "1.37E+01", "1.85E-11", "0.1261",
                                        "0.1 < de < 3, and n < 5", "outside"}));
    EXPECT_EQ(LineOf(surface, "2  Slichter").back(), "within");
    EXPECT_EQ(LineOf(surface, "3  Terzaghi").back(), "outside");
    EXPECT_EQ(LineOf(surface, "6  Kruger").back(), "extrapolated");
    EXPECT_EQ(LineOf(surface, "9  Uma"),
              (std::vector<std::string>{"9  Uma", "N/A", "N/A", "N/A", "0.1261", "sandy aquifers",
                                        "within"}));
    EXPECT_EQ(LineOf(surface, "10  USBR").back(), "outside");
    EXPECT_EQ(page.Canvas.Rules, 4); // above and below each page's table

    for (const char* line :
         {"In the stated ranges n is the uniformity U = d60 / d10 = 5.107, de the method's "
          "diameter in mm; soil types are bands of d50 = 0.488 mm.",
          "Hazen is outside its range: U = 5.107 is not below 5.",
          "Terzaghi is outside its range: d50 = 0.488 mm is not a coarse sand (0.5–2 mm).",
          "Kruger is extrapolated, not counted: the first interval gives 22 % of 1/de (more "
          "than 20 %) and depends on the 0 % row's diameter (0.04 mm).",
          "Uma is within its range but has no K without a compaction factor.",
          "USBR is outside its range: U = 5.107 is not below 5.",
          "Geometric mean of the 3 methods within their stated ranges: 9.50E-03 cm/s (8.21E+00 "
          "m/d)",
          "Range of these methods: 4.49E-03 to 1.64E-02 cm/s (3.88E+00 to 1.41E+01 m/d); "
          "geometric standard deviation 1.96.",
          "As computed on the entry form and the report pages: Clay 0%, Silt 0%, Sand 97%, "
          "Gravel 3%, +3\" 0%."})
        EXPECT_NE(AllText(surface).find(line), std::string::npos) << line;

    // Two pages, ended, each with the logo: the ten, then the further methods; the notes end
    // above the logo.
    EXPECT_EQ(surface.PageCount(), 2);
    EXPECT_EQ(surface.Items.back().What, RecordedItem::Kind::EndOfDocument);
    ASSERT_EQ(surface.Pictures().size(), 2u);
    for (const RecordedItem& item : surface.Items) {
        if (item.What == RecordedItem::Kind::Text) {
            EXPECT_LT(item.Y, 9.8) << item.Text;
        }
    }
}

// Every text of a page in drawing order, joined by spaces: a wrapped note reads as one.
std::string PageText(const RecordingSurface& surface, int page) {
    std::string text;
    for (const RecordedItem& item : surface.Items)
        if (item.What == RecordedItem::Kind::Text && item.Page == page && !item.Text.empty())
            text += (text.empty() ? "" : " ") + item.Text;
    return text;
}

TEST(SummaryPage, FurtherMethodsOnTheSecondPage) {
    Printed page;
    Print(page, EightRowInput(), FormTexts());
    const RecordingSurface& surface = page.Surface;
    EXPECT_NE(surface.FindText("Acme Drilling Ltd", 2), nullptr); // the sample block again
    const RecordedItem* title = surface.FindText("Further methods from the literature", 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Y, SummaryLayout::TitleTop);
    EXPECT_EQ(LineOf(surface, "Method", 2), LineOf(surface, "Method", 1)); // the same columns

    const struct {
        const char* Method;
        std::vector<std::string> Numbers; // K (cm/s), K (m/d), k (m²), de (mm)
        const char* Verdict;
    } rows[] = {
        {"Hazen simplified", {"1.59E-02", "1.37E+01", "1.85E-11", "0.1261"}, "outside"},
        {"Kozeny-Carman", {"5.94E-02", "5.13E+01", "6.90E-11", "0.2805"}, "descriptive only"},
        {"Chapuis", {"1.66E-02", "1.43E+01", "1.93E-11", "0.1261"}, "outside"},
        {"NAVFAC DM7", {"7.18E-03", "6.20E+00", "8.34E-12", "0.1261"}, "outside"},
        {"Shepherd", {"5.06E-02", "4.37E+01", "5.88E-11", "0.4882"}, "descriptive only"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Method);
        const std::vector<std::string> line = LineOf(surface, row.Method, 2);
        ASSERT_GE(line.size(), 7u);
        EXPECT_EQ(std::vector<std::string>(line.begin() + 1, line.begin() + 5), row.Numbers);
        EXPECT_EQ(line.back(), row.Verdict);
    }
    const std::string text = PageText(surface, 2);
    for (const char* note :
         {"de is the diameter the formula uses, in mm: d10 for Hazen simplified, Barr, Alyamani "
          "& Sen, Chapuis, NAVFAC DM7; de for Kozeny-Carman, Zamarin;",
          "Direct formulas, not corrected for the water: Hazen simplified, Alyamani & Sen, "
          "Chapuis, NAVFAC DM7, Shepherd.",
          "NAVFAC DM7 is outside its range: d10/d5 = 1.542 is above 1.4.",
          "The geometric mean on the first page is over the ten methods of the form; these "
          "methods are not counted in it."})
        EXPECT_NE(text.find(note), std::string::npos) << note << "\nin: " << text;
    // Wrapped ranges and notes stay in their columns and above the logo.
    for (const RecordedItem& item : surface.Items)
        if (item.What == RecordedItem::Kind::Text && item.Page == 2) {
            EXPECT_LE(item.Y + RecordingSurface::LineOf(item.Font.Size), 9.8) << item.Text;
            // Within the printable width of US Letter (fixed metrics are wider than the font's).
            EXPECT_LE(item.X + item.Width, 8.0) << item.Text;
        }
}

TEST(SummaryPage, MeanOverAllTwentyMethodsSaysSo) {
    CalcInput calc;
    // NAVFAC DM7 within its range: counted with the ten's within.
    const char* rows[][2] = {{"0", "0.15"}, {"10", "0.2"}, {"60", "0.8"}, {"100", "2"}};
    for (std::size_t i = 0; i < 4; ++i) {
        calc.Percent[i] = rows[i][0];
        calc.Dia[i] = rows[i][1];
    }
    ReportInput texts = FormTexts();
    Printed ten;
    Print(ten, calc, texts);
    texts.MeanOver = MeanSet::All;
    Printed all;
    Print(all, calc, texts);
    auto meanLine = [](const RecordingSurface& surface) {
        for (const RecordedItem& item : surface.Items)
            if (item.Text.starts_with("Geometric mean of the "))
                return item.Text;
        return std::string();
    };
    const std::string tenLine = meanLine(ten.Surface);
    const std::string allLine = meanLine(all.Surface);
    EXPECT_TRUE(tenLine.starts_with("Geometric mean of the 5 methods within their stated ranges: "))
        << tenLine;
    EXPECT_TRUE(allLine.starts_with(
        "Geometric mean of the 6 of all twenty methods within their stated ranges: "))
        << allLine;
    EXPECT_NE(PageText(all.Surface, 2)
                  .find("The geometric mean on the first page is over all twenty methods; of "
                        "these it counts NAVFAC DM7."),
              std::string::npos)
        << PageText(all.Surface, 2);
}

TEST(SummaryPage, MeasuredPorosityAndFactors) {
    CalcInput calc = EightRowInput();
    calc.Porosity = "0.3";
    calc.CompactionHazen = "100";
    calc.CompactionUma = "600";
    ReportInput texts = FormTexts();
    texts.PrintLogo = false;
    Printed page;
    Print(page, calc, texts);
    // Uma's K with its factor and its caveat; Hazen's de as the panel shows it, d10 / 10.
    EXPECT_EQ(LineOf(page.Surface, "9  Uma")[1], "9.55E+00");
    EXPECT_NE(page.Surface.FindText("Uma with a compaction factor: the factor's unit basis is not "
                                    "stated; compare with the other methods before use."),
              nullptr);
    EXPECT_EQ(LineOf(page.Surface, "1  Hazen")[4], "0.0126");
    EXPECT_EQ(page.Canvas.Charts[0].Chart.Legend[1], "Porosity = 0.300 (measured)");
    EXPECT_NE(page.Surface.FindText("0.3"), nullptr); // the sample block's porosity line
    EXPECT_TRUE(page.Surface.Pictures().empty());
}

// A K near the largest double still has its m/d value, in the table and in the notes, though
// the product itself is beyond a double.
TEST(SummaryPage, KPerDayBeyondTheLargestDouble) {
    CalcInput calc;
    calc.Percent[0] = "0";
    calc.Dia[0] = "2";
    calc.Percent[1] = "10"; // d10 on a row: measured, not extrapolated
    calc.Dia[1] = "2.07535";
    calc.Percent[2] = "100";
    calc.Dia[2] = "2.9";
    calc.CompactionHazen = "1e308";
    calc.CompactionUma = "1e306";
    Printed page;
    Print(page, calc, FormTexts());
    EXPECT_EQ(LineOf(page.Surface, "1  Hazen")[2], "3.72E+309");
    EXPECT_EQ(LineOf(page.Surface, "1  Hazen").back(), "within");
    EXPECT_EQ(LineOf(page.Surface, "9  Uma")[1], "4.31E+306");
    EXPECT_EQ(LineOf(page.Surface, "9  Uma")[2], "3.72E+309");
    bool rangeNamed = false;
    for (const RecordedItem& item : page.Surface.Items) {
        EXPECT_EQ(item.Text.find("nan"), std::string::npos) << item.Text;
        EXPECT_EQ(item.Text.find("inf"), std::string::npos) << item.Text;
        EXPECT_EQ(item.Text.find("Inf"), std::string::npos) << item.Text;
        rangeNamed = rangeNamed || (item.Text.starts_with("Range of these methods:") &&
                                    item.Text.find(" to 3.72E+309 m/d)") != std::string::npos);
    }
    EXPECT_TRUE(rangeNamed);
}

// The second unit as chosen, the water in the sample block, and the note on the methods whose
// K no viscosity enters: Hazen and Uma from their compaction factors.
TEST(SummaryPage, SecondUnitAndWater) {
    CalcInput calc = EightRowInput();
    calc.CompactionHazen = "100";
    calc.CompactionUma = "600";
    ReportInput texts = FormTexts();
    texts.SummaryUnit = ConductivityUnit::FeetPerDay;
    const CalcState fixedState = Calculated(calc);
    ReportInput fixedInput = WithCalculated(texts, calc, fixedState);
    Printed fixed;
    PrintSummaryPage(fixed.Surface, fixed.Canvas, fixedState, fixedInput, {"17/05/2024", '.'});
    // Slichter's 4.49E-03 cm/s is 1.27E+01 ft/d.
    EXPECT_EQ(LineOf(fixed.Surface, "Method")[2], "K (ft/d)");
    EXPECT_EQ(LineOf(fixed.Surface, "2  Slichter")[2], "1.27E+01");
    for (const RecordedItem& item : fixed.Surface.Items) {
        EXPECT_EQ(item.Text.find("Water"), std::string::npos) << item.Text;
        EXPECT_EQ(item.Text.find("m/d"), std::string::npos) << item.Text;
    }

    CalcState warmState;
    SetMethodNames(warmState);
    RunCalculation(warmState, calc, *Water::AtTemperature(20.0));
    ReportInput warmInput = WithCalculated(texts, calc, warmState);
    warmInput.Run.Water = *Water::AtTemperature(20.0);
    Printed warm;
    PrintSummaryPage(warm.Surface, warm.Canvas, warmState, warmInput, {"17/05/2024", '.'});
    EXPECT_NE(warm.Surface.FindText("Water at 20 °C, ν = 1.0034 mm²/s"), nullptr);
    EXPECT_NE(warm.Surface.FindText("Not dependent on the water's viscosity (K from a compaction "
                                    "factor): Hazen, Uma."),
              nullptr);
    EXPECT_EQ(LineOf(warm.Surface, "1  Hazen")[1], LineOf(fixed.Surface, "1  Hazen")[1]);
    EXPECT_EQ(LineOf(warm.Surface, "2  Slichter")[1], "5.10E-03");
    // k of the general formula holds no water; k of a factor's K does.
    EXPECT_EQ(LineOf(warm.Surface, "2  Slichter")[3], LineOf(fixed.Surface, "2  Slichter")[3]);
    EXPECT_NE(LineOf(warm.Surface, "9  Uma")[3], LineOf(fixed.Surface, "9  Uma")[3]);
    for (const RecordedItem& item : warm.Surface.Items) {
        if (item.What == RecordedItem::Kind::Text) {
            EXPECT_LE(item.Y + RecordingSurface::LineOf(item.Font.Size), 9.8) << item.Text;
        }
    }
}

TEST(SummaryPage, NoMethodWithinRange) {
    // A gravel: de above every upper bound, and U exactly 5, which is neither below 5 (Hazen,
    // USBR) nor above it (Kruger).
    CalcInput calc;
    const char* rows[][2] = {{"0", "5"}, {"10", "10"}, {"60", "50"}, {"100", "80"}};
    for (std::size_t i = 0; i < 4; ++i) {
        calc.Percent[i] = rows[i][0];
        calc.Dia[i] = rows[i][1];
    }
    Printed page;
    Print(page, calc, FormTexts());
    EXPECT_NE(page.Surface.FindText(
                  "No method has this sample within its stated range: no mean is given."),
              nullptr);
    const std::string text = AllText(page.Surface);
    EXPECT_NE(text.find("Kruger is outside its range: d50 = 36.2 mm is not a medium sand "
                        "(0.25–0.5 mm); U = 5.000 is not above 5."),
              std::string::npos)
        << text;
    // Six reasons, the two notes: still clear of the logo's box.
    for (const RecordedItem& item : page.Surface.Items) {
        if (item.What == RecordedItem::Kind::Text) {
            EXPECT_LE(item.Y + RecordingSurface::LineOf(item.Font.Size), 9.8) << item.Text;
        }
        EXPECT_EQ(item.Text.find("nan"), std::string::npos);
        EXPECT_EQ(item.Text.find("inf"), std::string::npos);
    }
}

} // namespace
} // namespace Kolvaro::Testing
