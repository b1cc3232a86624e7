// Where the items of a report page land on the paper: a report written to PDF through the
// painter surface and read back with poppler, each item against its place in inches from the
// sheet's top-left corner, as the page is drawn (the numbers here are the page's, not read
// from the layout table).

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/NumberText.h"
#include "report/qt/PdfReport.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

// Poppler's word boxes come from the fonts' own ascent and descent, a little off Qt's line
// metrics; well under the smallest gap between two items.
constexpr double Tolerance = 0.03; // inches
// One line of "Times New Roman" 12 (its metric twin Liberation Serif): 13.8 pt.
constexpr double Line12 = 13.8 / 72.0;

enum class Edge { Left, Right, Top };

double EdgeOf(const PdfWord& word, Edge edge) {
    switch (edge) {
    case Edge::Left:
        return word.Left;
    case Edge::Right:
        return word.Right;
    case Edge::Top:
        break;
    }
    return word.Top;
}

// The words of a page with this text.
std::vector<PdfWord> WordsOf(const PdfPages& pdf, int page, const std::string& text) {
    std::vector<PdfWord> words;
    for (const PdfWord& word : pdf.Pages.at(static_cast<std::size_t>(page)))
        if (word.Text == text)
            words.push_back(word);
    return words;
}

class ReportPlaces : public ::testing::Test {
protected:
    // Hazen with a compaction factor (sheet 11) and Uma with its factor, with the logo.
    ReportPlaces() {
        CalcInput calcInput = EightRowInput();
        calcInput.CompactionHazen = "100";
        calcInput.CompactionUma = "600";
        State = Calculated(calcInput);
        ReportInput input = WithCalculated(FormTexts(), calcInput, State);
        input.PrintLogo = true;
        input.PrintChk[Hazen] = true;
        input.PrintChk[Uma] = true;
        RecordingWindow window;
        const QString path = Folder.filePath("report.pdf");
        EXPECT_EQ(PrintReportToPdf(path.toStdString(), State, input, {"17/05/2024", '.'}, window),
                  PdfOutcome::Written);
        Pdf = PdfPages::Load(path.toStdString());
    }

    QTemporaryDir Folder;
    CalcState State;
    PdfPages Pdf;
};

TEST_F(ReportPlaces, EveryItemStandsAtItsPlace) {
    ASSERT_EQ(Pdf.Pages.size(), 2u);
    const std::string hazenK = FormatScientific(State.Methods.Method(Hazen).K);
    const std::string umaK = FormatScientific(State.Methods.Method(Uma).K);
    struct Place {
        const char* Name;
        int Page;
        std::string Text;
        Edge Along;
        double Inches; // the place along that edge
        Edge Across;   // and the other coordinate, to tell two words of one text apart
        double AcrossInches;
    };
    const Place places[] = {
        {"date's right end", 0, "17/05/2024", Edge::Right, 7.5, Edge::Top, 0.5},
        {"company", 0, "Acme", Edge::Left, 0.5, Edge::Top, 0.5},
        {"title", 0, "HYDRAULIC", Edge::Top, 2.0, Edge::Left, 0.5},
        {"sieve table", 0, "SIEVE", Edge::Top, 2.4, Edge::Left, 0.5},
        {"percent head", 0, "Percent", Edge::Left, 0.6, Edge::Top, 2.4 + 2 * Line12},
        {"diameter head", 0, "Diameter", Edge::Left, 1.35, Edge::Top, 2.4 + 2 * Line12},
        {"100 % row's right end", 0, "100", Edge::Right, 1.0, Edge::Top, 2.4 + 10 * Line12},
        {"size label", 0, "Gravel", Edge::Left, 1.4, Edge::Top, 2.4 + 18 * Line12},
        {"Hazen's K label", 0, "K", Edge::Left, 2.7, Edge::Top, 3.2},
        {"Hazen's K", 0, hazenK, Edge::Left, 3.0, Edge::Top, 3.2},
        {"Hazen's factor", 0, "100", Edge::Left, 5.0, Edge::Top, 2.78},
        {"Uma's K", 1, umaK, Edge::Left, 3.0, Edge::Top, 3.2},
        {"Uma's factor", 1, "600", Edge::Left, 4.8, Edge::Top, 2.66},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.Name);
        const std::vector<PdfWord> words = WordsOf(Pdf, place.Page, place.Text);
        bool found = false;
        for (const PdfWord& word : words)
            if (std::abs(EdgeOf(word, place.Along) - place.Inches) < Tolerance &&
                std::abs(EdgeOf(word, place.Across) - place.AcrossInches) < Tolerance)
                found = true;
        EXPECT_TRUE(found) << place.Text << " (" << words.size() << " on the page)";
    }
}

// The formula sheet's corner and the logo's box: the sheet's heading just inside the corner
// at (2.25, 2.37), the logo's words inside its box from (0.5, 9.8), 2.98 by 0.55 in.
TEST_F(ReportPlaces, SheetAndLogoStandInTheirBoxes) {
    ASSERT_EQ(Pdf.Pages.size(), 2u);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const std::vector<PdfWord> heading = WordsOf(Pdf, page, "METHOD");
        ASSERT_FALSE(heading.empty());
        double left = heading.front().Left;
        double top = heading.front().Top;
        for (const PdfWord& word : Pdf.Pages[static_cast<std::size_t>(page)])
            if (word.Top > 2.3 && word.Left > 2.2 && word.Top < heading.front().Bottom) {
                left = std::min(left, word.Left);
                top = std::min(top, word.Top);
            }
        EXPECT_NEAR(left, 2.25, 0.1);
        EXPECT_NEAR(top, 2.37, 0.1);

        int logoWords = 0;
        for (const PdfWord& word : Pdf.Pages[static_cast<std::size_t>(page)]) {
            if (word.Top < 9.7)
                continue;
            ++logoWords;
            EXPECT_GE(word.Left, 0.5 - Tolerance) << word.Text;
            EXPECT_LE(word.Right, 0.5 + 2.98 + Tolerance) << word.Text;
            EXPECT_GE(word.Top, 9.8 - Tolerance) << word.Text;
            EXPECT_LE(word.Bottom, 9.8 + 0.55 + Tolerance) << word.Text;
        }
        EXPECT_GT(logoWords, 0) << "the logo's name is text in the PDF";
    }
}

} // namespace
} // namespace Kolvaro::Testing
