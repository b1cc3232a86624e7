// The Print command's pages, drawn on a surface with fixed metrics.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calc/NumberText.h"
#include "report/PrintReport.h"
#include "report/ReportLayout.h"
#include "tests/report/RecordingSurface.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

namespace L = ReportLayout;

constexpr double Tolerance = 1e-9; // the fake's metrics are exact fractions
constexpr double Line12 = 0.2;     // inches, a 12-pt line of the fake

const ReportLocale Locale{"17/05/2024", '.'};

ReportInput Ticked(std::set<int> methods) {
    ReportInput input = FormTexts();
    for (int method : methods)
        input.PrintChk[static_cast<std::size_t>(method)] = true;
    return input;
}

std::vector<int> SheetsDrawn(const RecordingSurface& surface) {
    std::vector<int> sheets;
    for (const RecordedItem& picture : surface.Pictures())
        if (!picture.Picture.IsLogo())
            sheets.push_back(picture.Picture.Sheet);
    return sheets;
}

TEST(PrintReport, NoBoxTickedShowsTheErrorAndPrintsNothing) {
    RecordingSurface surface;
    RecordingWindow window;
    CalcState state = Calculated(EightRowInput());
    EXPECT_FALSE(PrintReport(surface, state, FormTexts(), Locale, window));

    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text, "\r\n\r\nNo methods selected to print !");
    EXPECT_EQ(window.Messages[0].Title, "ERROR");
    EXPECT_EQ(window.Messages[0].Style, MessageBoxCode::Exclamation);
    EXPECT_EQ(surface.DocumentsBegun, 0);
    EXPECT_TRUE(surface.Items.empty());
}

TEST(PrintReport, OnePagePerTickedBoxInMethodOrder) {
    struct Case {
        const char* Name;
        std::set<int> Boxes;
        std::vector<int> Sheets;
    } cases[] = {
        {"OneBox", {4}, {4}},
        {"ZunkerTickedBeforeSlichter", {8, 2}, {2, 8}},
        {"AllPrintable", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingSurface surface;
        RecordingWindow window;
        CalcState state = Calculated(EightRowInput());
        ReportInput input = Ticked(c.Boxes);
        input.PrintLogo = false;
        EXPECT_TRUE(PrintReport(surface, state, input, Locale, window));

        EXPECT_TRUE(window.Messages.empty());
        EXPECT_EQ(surface.DocumentsBegun, 1);
        EXPECT_EQ(surface.PageCount(), static_cast<int>(c.Boxes.size()));
        EXPECT_EQ(SheetsDrawn(surface), c.Sheets);
        ASSERT_FALSE(surface.Items.empty());
        EXPECT_EQ(surface.Items.back().What, RecordedItem::Kind::EndOfDocument);
        for (std::size_t page = 1; page <= c.Sheets.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const int method = c.Sheets[page - 1];
            const RecordedItem* k = surface.FindText("K =", static_cast<int>(page));
            ASSERT_NE(k, nullptr);
            EXPECT_NEAR(k->X, L::KLabelX, Tolerance);
            EXPECT_NEAR(k->Y, L::KLineTop, Tolerance);
            EXPECT_TRUE(k->Font.Italic);
            EXPECT_FALSE(k->Font.Bold);
            const RecordedItem* value =
                surface.FindText(FormatScientific(state.Methods.Method(method).K) + " cm/sec",
                                 static_cast<int>(page));
            ASSERT_NE(value, nullptr);
            EXPECT_NEAR(value->X, L::KValueX, Tolerance);
            EXPECT_NEAR(value->Y, L::KLineTop, Tolerance);
            EXPECT_TRUE(value->Font.Bold);
            EXPECT_FALSE(value->Font.Italic);
        }
    }
}

TEST(PrintReport, KLineValueInScientificForm) {
    RecordingSurface surface;
    RecordingWindow window;
    CalcState state = Calculated(EightRowInput());
    state.Methods.Method(Beyer).K = 0.0123;
    PrintReport(surface, state, Ticked({Beyer}), {"1.1.2024", ','}, window);
    EXPECT_NE(surface.FindText("1,23E-02 cm/sec"), nullptr);
}

// Which of the factor text and the porosity note a page gets, and where.
TEST(PrintReport, FactorOrPorosityNote) {
    struct Case {
        const char* Name;
        int Method;
        const char* Hazen;
        const char* Uma;
        const char* Porosity;
        int Sheet;
        const char* FactorText; // nullptr: none
        L::Position Factor;
        bool Note;
    } cases[] = {
        {"HazenFactorWinsOverPorosity", Hazen, "100", "", "0.35", 11, "100", L::HazenFactor, false},
        {"HazenWithoutFactorShowsNote", Hazen, "", "600", "0.35", 1, nullptr, {}, true},
        {"UmaFactorWinsOverPorosity", Uma, "100", "600", "0.35", 9, "600", L::UmaFactor, false},
        {"OtherMethodWithPorosity", Kozeny, "100", "600", "0.35", 7, nullptr, {}, true},
        {"OtherMethodWithoutPorosity", Kozeny, "100", "600", "", 7, nullptr, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CalcInput calcInput = EightRowInput();
        calcInput.CompactionHazen = c.Hazen;
        calcInput.CompactionUma = c.Uma;
        calcInput.Porosity = c.Porosity;
        CalcState state = Calculated(calcInput);
        ReportInput input = WithCalculated(Ticked({c.Method}), calcInput, state);
        RecordingSurface surface;
        RecordingWindow window;
        PrintReport(surface, state, input, Locale, window);

        ASSERT_EQ(SheetsDrawn(surface), std::vector<int>{c.Sheet});
        const std::vector<RecordedItem> pictures = surface.Pictures();
        const RecordedItem& sheet =
            pictures.front().Picture.IsLogo() ? pictures.back() : pictures.front();
        EXPECT_NEAR(sheet.X, L::SheetOrigin.X, Tolerance);
        EXPECT_NEAR(sheet.Y, L::SheetOrigin.Y, Tolerance);
        EXPECT_EQ(sheet.Height, 0.0) << "sheets are drawn at natural size";

        if (c.FactorText) {
            // The factor is the last text of the page, in the regular font.
            const RecordedItem* last = nullptr;
            for (const RecordedItem& item : surface.Items)
                if (item.What == RecordedItem::Kind::Text)
                    last = &item;
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->Text, c.FactorText);
            EXPECT_NEAR(last->X, c.Factor.X, Tolerance);
            EXPECT_NEAR(last->Y, c.Factor.Y, Tolerance);
            EXPECT_FALSE(last->Font.Bold || last->Font.Italic || last->Font.Underline);
        }

        const RecordedItem* measured = surface.FindText("MEASURED");
        EXPECT_EQ(measured != nullptr, c.Note);
        if (!measured)
            continue;
        EXPECT_NEAR(measured->X, L::LeftMargin, Tolerance);
        EXPECT_NEAR(measured->Y, state.SavedReportY, Tolerance);
        const RecordedItem* word = surface.FindText("POROSITY");
        const RecordedItem* value = surface.FindText(std::string(": ") + c.Porosity);
        ASSERT_NE(word, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(word->X, L::LeftMargin, Tolerance);
        EXPECT_NEAR(word->Y, state.SavedReportY + Line12, Tolerance);
        EXPECT_TRUE(word->Font.Underline);
        EXPECT_NEAR(value->X, L::LeftMargin + 8.0 / 12.0, Tolerance);
        EXPECT_NEAR(value->Y, word->Y, Tolerance);
        EXPECT_FALSE(value->Font.Underline);
    }
}

TEST(PrintReport, StylesAreOffAgainAtTheEndOfEveryPage) {
    CalcInput calcInput = EightRowInput();
    calcInput.Porosity = "0.35";
    CalcState state = Calculated(calcInput);
    ReportInput input = WithCalculated(Ticked({2, 5}), calcInput, state);
    RecordingSurface surface;
    RecordingWindow window;
    PrintReport(surface, state, input, Locale, window);

    // The first text of page 2 (the date) is printed in the plain 12-pt font.
    const RecordedItem* date = surface.FindText("17/05/2024", 2);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Font, SurfaceFont{});
    EXPECT_EQ(surface.Font(), SurfaceFont{});
}

} // namespace
} // namespace Kolvaro::Testing
