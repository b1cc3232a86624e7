// The summary's Description block as written to a real PDF and read back with poppler: its
// lines, its marks for extrapolated values, and its place between the curve and the table.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/summary/qt/SummaryDocument.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

struct PdfLine {
    std::string Text;
    double Top = 0.0;
    double Bottom = 0.0;
    double Left = 0.0;
    double Right = 0.0;
};

// The page's words joined into lines, top to bottom; a line's words left to right.
std::vector<PdfLine> LinesOf(std::vector<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.Top - b.Top) > 0.03 ? a.Top < b.Top : a.Left < b.Left;
    });
    std::vector<PdfLine> lines;
    for (const PdfWord& word : words) {
        if (lines.empty() || std::abs(lines.back().Top - word.Top) > 0.03) {
            lines.push_back({word.Text, word.Top, word.Bottom, word.Left, word.Right});
            continue;
        }
        PdfLine& line = lines.back();
        line.Text += " " + word.Text;
        line.Bottom = std::max(line.Bottom, word.Bottom);
        line.Right = std::max(line.Right, word.Right);
    }
    return lines;
}

CalcInput InputOf(const std::vector<std::pair<const char*, const char*>>& rows) {
    CalcInput input;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        input.Percent[i] = rows[i].first;
        input.Dia[i] = rows[i].second;
    }
    return input;
}

// The lines from the one starting "Description" down to the table's header.
std::vector<PdfLine> DescriptionLines(const CalcInput& calculated, char separator,
                                      double& tableTop) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("summary.pdf").toStdString();
    const CalcState state = Calculated(calculated);
    const ReportInput input = WithCalculated(FormTexts(), calculated, state);
    EXPECT_EQ(WriteSummaryPdf(path, state, input, {"17/05/2024", separator}), "");
    const PdfPages pdf = PdfPages::Load(path);
    // The block on the first page; the further methods have the second.
    EXPECT_EQ(pdf.Pages.size(), 2u) << "two pages";
    if (pdf.Pages.size() != 2)
        return {};
    std::vector<PdfLine> block;
    bool inside = false;
    for (const PdfLine& line : LinesOf(pdf.Pages[0])) {
        if (line.Text.rfind("Method ", 0) == 0) {
            tableTop = line.Top;
            break;
        }
        inside = inside || line.Text.rfind("Description ", 0) == 0;
        if (inside)
            block.push_back(line);
    }
    return block;
}

TEST(SummaryDescription, TheBlockReadsBackFromThePdf) {
    const struct {
        const char* Name;
        CalcInput Input;
        char Separator;
        std::vector<std::string> Lines;
    } rows[] = {
        {"EightRowSample",
         EightRowInput(),
         '.',
         {"Description USCS SP (poorly graded sand)",
          "ISO 14688 slightly gravelly medium to coarse SAND, poorly graded",
          "Gradation Cu = 5.107 Cc = 0.954 d50 = 0.4882 mm",
          "Folk and Ward mean 0.99 \u03C6 = 0.5026 mm (coarse sand), sorting 1.55 \u03C6 (poorly "
          "sorted) (extrapolated)"}},
        {"DecimalComma",
         EightRowInput(),
         ',',
         {"Description USCS SP (poorly graded sand)",
          "ISO 14688 slightly gravelly medium to coarse SAND, poorly graded",
          "Gradation Cu = 5,107 Cc = 0,954 d50 = 0,4882 mm",
          "Folk and Ward mean 0,99 \u03C6 = 0,5026 mm (coarse sand), sorting 1,55 \u03C6 (poorly "
          "sorted) (extrapolated)"}},
        // d10, d30 and d50 lie between the 0 % row and the first measured row (60 %): by hand
        // d10 = 10^(-2 + 1/6) = 0.01468, d30 = 0.03162, d50 = 10^(-2 + 5/6) = 0.0681 mm,
        // d60 = 0.1 mm, so Cu = 6.813 and Cc = 0.681; the mean (phi16 + phi50 + phi84) / 3 of
        // 1.329, 3.876 and 5.758 is 3.65 phi.
        {"ExtrapolatedD50",
         InputOf({{"0", "0.01"}, {"60", "0.1"}, {"100", "1"}}),
         '.',
         {"Description USCS ML, CL, MH or CH: needs Atterberg limits (sandy silt or clay)",
          "ISO 14688 sandy medium to coarse SILT",
          "Gradation Cu = 6.813 (extrapolated) Cc = 0.681 (extrapolated) d50 = 0.0681 mm "
          "(extrapolated)",
          "Folk and Ward mean 3.65 \u03C6 = 0.0794 mm (very fine sand), sorting 2.01 \u03C6 "
          "(very poorly sorted) (extrapolated)"}},
        // The longest USCS text: a dual symbol with its plasticity caveat and gravel; it runs
        // on to a second line within the block.
        {"LongUscsName",
         InputOf({{"0", "0.01"},
                  {"8", "0.075"},
                  {"30", "0.3"},
                  {"70", "4.75"},
                  {"95", "75"},
                  {"100", "150"}}),
         '.',
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        double tableTop = 0.0;
        const std::vector<PdfLine> lines = DescriptionLines(row.Input, row.Separator, tableTop);
        ASSERT_GE(lines.size(), 4u);
        if (!row.Lines.empty()) {
            std::vector<std::string> texts;
            for (const PdfLine& line : lines)
                texts.push_back(line.Text);
            EXPECT_EQ(texts, row.Lines);
        }
        // Under the curve's legend, above the table, within the page's text width.
        EXPECT_GT(lines.front().Top, 2.35 + 2.68);
        EXPECT_LT(lines.back().Bottom, tableTop);
        for (const PdfLine& line : lines) {
            EXPECT_GE(line.Left, 0.45) << line.Text;
            EXPECT_LE(line.Right, 7.55) << line.Text;
        }
        if (std::string(row.Name) == "LongUscsName") {
            ASSERT_EQ(lines.size(), 5u);
            EXPECT_EQ(lines[0].Text.rfind("Description USCS SP-SM or SP-SC: needs Atterberg", 0),
                      0u)
                << lines[0].Text;
            EXPECT_EQ(lines[2].Text.rfind("ISO 14688 ", 0), 0u);
        }
    }
}

} // namespace
} // namespace Kolvaro::Testing
