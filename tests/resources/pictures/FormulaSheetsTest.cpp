// The eleven formula sheets as the report uses them: size, the places kept free for the
// K line and the compaction factors, and text that stays text in a PDF.

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/typesetting/SheetFont.h"
#include "tests/resources/pictures/SheetTestSupport.h"

namespace Kolvaro {
namespace {

using Testing::FindItem;
using Testing::PaintedPixels;
using Testing::Render;
using Testing::Sheet;

constexpr int TestDpi = 300;

struct SheetCase {
    int Index;
    const char* Title;
    int WidthTwips;
    int HeightTwips;
};

const SheetCase Sheets[] = {
    {1, "HAZEN METHOD", 5920, 7760},     {2, "SLICHTER METHOD", 5660, 7760},
    {3, "TERZAGHI METHOD", 5660, 8080},  {4, "BEYER METHOD", 5700, 8000},
    {5, "SAUERBREI METHOD", 5700, 8400}, {6, "KRUGER METHOD", 6399, 9720},
    {7, "KOZENY METHOD", 6700, 10540},   {8, "ZUNKER METHOD", 7980, 10560},
    {9, "UMA METHOD", 6180, 4720},       {10, "USBR METHOD", 5660, 8120},
    {11, "HAZEN METHOD", 5300, 5720},
};

// Where the print command writes: the K line on every sheet, the factors on 9 and 11.
const QRectF ResultBand(0.0, 0.76, 2.45, 1.25 - 0.76);

QRectF FactorRegion(int index, double sheetWidth) {
    if (index == 11)
        return QRectF(QPointF(2.72, 0.38), QPointF(sheetWidth, 0.64));
    return QRectF(QPointF(2.52, 0.26), QPointF(sheetWidth, 0.50));
}

// The rows (inches) that carry paint right of x, as bands from top to bottom.
std::vector<std::pair<double, double>> InkBands(const QImage& image, double fromX) {
    std::vector<std::pair<double, double>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = static_cast<int>(fromX * TestDpi); x < image.width() && !ink; ++x)
            ink = qAlpha(image.pixel(x, y)) > 64;
        if (ink && !inBand)
            bands.push_back({double(y) / TestDpi, 0.0});
        if (!ink && inBand)
            bands.back().second = double(y) / TestDpi;
        inBand = ink;
    }
    return bands;
}

// In the definitions column the sum for de stands as clear of the uniformity line as the
// stacked porosity function stands of the coefficient line, and clear of what follows it.
TEST(FormulaSheets, TheSumKeepsTheSpacingOfTheLinesAbove) {
    constexpr double Tolerance = 0.02; // inches: the lines above differ by that much
    for (const int index : {6, 7, 8}) {
        SCOPED_TRACE(index);
        const auto bands = InkBands(Render(Sheet(index), TestDpi), 2.45);
        const auto bandAt = [&](double baseline) {
            for (std::size_t i = 0; i < bands.size(); ++i)
                if (bands[i].first <= baseline && baseline <= bands[i].second)
                    return i;
            return bands.size();
        };
        const std::size_t c = bandAt(FindItem(index, "C = ")->Baseline);
        const std::size_t eta = bandAt(FindItem(index, QStringLiteral("η = "))->Baseline);
        ASSERT_LT(eta + 2, bands.size());
        const double aboveGap = bands[c + 1].first - bands[c].second; // C line to φ(n)
        const double sumGap = bands[eta + 1].first - bands[eta].second;
        const double belowGap = bands[eta + 2].first - bands[eta + 1].second;
        EXPECT_GE(sumGap, aboveGap - Tolerance);
        EXPECT_GE(belowGap, aboveGap - 2 * Tolerance);
    }
}

// The fraction index i is an italic variable wherever it stands: in the sum's limits and in
// every subscript of the sheets that sum over the fractions.
TEST(FormulaSheets, TheFractionIndexIsItalicEverywhere) {
    for (const int index : {6, 7, 8}) {
        SCOPED_TRACE(index);
        int indices = 0;
        for (const SheetRun& run : Sheet(index).Layout().Runs) {
            if (run.PointSize == 7.0 && run.Text.contains(u'i')) { // scripts, limits
                ++indices;
                EXPECT_TRUE(run.Italic) << run.Text.toStdString();
            }
        }
        EXPECT_GE(indices, 5);
    }
}

TEST(FormulaSheets, DataFilesReadWhole) {
    for (int i = 1; i <= Formulas::SheetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ReadSheetResource(i).Error.toStdString(), "");
    }
}

// Every sheet comes through Formulas::Method under this program's handler, which stops the
// program at once when a data file cannot be read whole.
TEST(FormulaSheets, EveryPictureReadWholeOrReportedByName) {
    for (int i = 1; i <= Formulas::SheetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Formulas::Method(i).NaturalSize().Width, 0.0);
    }
    EXPECT_EQ(
        Formulas::BrokenSheetText(3, "line 5: unknown statement box"),
        "Kolvaro: formula sheet Method(3) cannot be read whole: line 5: unknown statement box");
}

TEST(FormulaSheets, NaturalSizeIsTheTwipsSize) {
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.Index);
        const auto size = Formulas::Method(c.Index).NaturalSize();
        EXPECT_DOUBLE_EQ(size.Width, c.WidthTwips / 1440.0);
        EXPECT_DOUBLE_EQ(size.Height, c.HeightTwips / 1440.0);
    }
}

TEST(FormulaSheets, OutOfRangeIndexDrawsNothing) {
    for (const int index : {0, 12, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Formulas::Method(index).NaturalSize().Width, 0.0);
    }
}

TEST(FormulaSheets, PaintsOnlyOutsideTheFilledPlaces) {
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.Title + std::string(" ") + std::to_string(c.Index));
        const Picture& sheet = Formulas::Method(c.Index);
        const QImage image = Render(sheet, TestDpi);
        const QRectF whole(0, 0, sheet.NaturalSize().Width, sheet.NaturalSize().Height);
        const int painted = PaintedPixels(image, whole, TestDpi);
        EXPECT_GT(painted, 5000);
        // Text and thin rules only: a fill or a background would cover far more.
        EXPECT_LT(painted, image.width() * image.height() / 10);
        EXPECT_EQ(PaintedPixels(image, ResultBand, TestDpi), 0);
        if (c.Index == 9 || c.Index == 11) {
            EXPECT_EQ(PaintedPixels(image, FactorRegion(c.Index, whole.width()), TestDpi), 0);
        }
        // Nothing runs off the sheet: the outermost pixel rows and columns stay clear.
        const double edge = 1.0 / TestDpi;
        EXPECT_EQ(
            PaintedPixels(image, QRectF(whole.width() - edge, 0, edge, whole.height()), TestDpi),
            0);
        EXPECT_EQ(
            PaintedPixels(image, QRectF(0, whole.height() - edge, whole.width(), edge), TestDpi),
            0);
    }
}

// The print command writes the factor in TNR 12 with its top at (2.75, 0.41) on sheet 11 and
// (2.55, 0.29) on sheet 9: it must stand on the line of "C =", right of the equals sign.
TEST(FormulaSheets, CompactionFactorLandsAfterTheEqualsSign) {
    struct Case {
        int Index;
        QPointF FactorTop; // inches from the sheet's top-left
    };
    const QFontMetricsF metrics(SheetFont(12.0, false));
    const double ascent = metrics.ascent() / TwipsPerInch;
    const double height = metrics.height() / TwipsPerInch;
    const double factorWidth = metrics.horizontalAdvance(QStringLiteral("1234.5")) / TwipsPerInch;
    for (const Case& c : {Case{11, {2.75, 0.41}}, Case{9, {2.55, 0.29}}}) {
        SCOPED_TRACE(c.Index);
        const auto equals = FindItem(c.Index, QStringLiteral("="));
        const auto symbol = FindItem(c.Index, QStringLiteral("C"));
        ASSERT_TRUE(equals && symbol);
        EXPECT_NEAR(c.FactorTop.y() + ascent, equals->Baseline, 0.01);
        EXPECT_NEAR(symbol->Baseline, equals->Baseline, 1e-9);
        EXPECT_GT(c.FactorTop.x(), equals->Box.right());
        const QRectF factor(c.FactorTop, QSizeF(factorWidth, height));
        for (const SheetItem& item : Sheet(c.Index).Layout().Items)
            EXPECT_FALSE(item.Box.intersects(factor)) << item.Text.toStdString();
    }
}

std::string PdfText(const QByteArray& pdf, bool& fontsEmbedded) {
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.constData(), static_cast<int>(pdf.size())));
    if (!document || document->pages() < 1)
        return {};
    fontsEmbedded = !document->fonts().empty();
    for (const poppler::font_info& font : document->fonts())
        fontsEmbedded = fontsEmbedded && font.is_embedded();
    std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::byte_array utf8 = page->text().to_utf8();
    return std::string(utf8.begin(), utf8.end());
}

TEST(FormulaSheets, TextStaysSearchableTextInAPdf) {
    for (const SheetCase& c : Sheets) {
        SCOPED_TRACE(c.Index);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            QPainter painter(&writer);
            const auto size = Formulas::Method(c.Index).NaturalSize();
            Formulas::Method(c.Index).Draw(
                painter, QRectF(2.25 * 1200, 2.37 * 1200, size.Width * 1200, size.Height * 1200));
        }
        bool embedded = false;
        const std::string text = PdfText(buffer.data(), embedded);
        EXPECT_NE(text.find(c.Title), std::string::npos) << text;
        EXPECT_NE(text.find("VARIABLES"), std::string::npos);
        EXPECT_NE(text.find("Hydraulic conductivity"), std::string::npos);
        EXPECT_TRUE(embedded);
    }
}

} // namespace
} // namespace Kolvaro
