// The curve written to PNG, SVG and PDF files, read back.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "chart/CurveChartBuilder.h"
#include "chart/qt/CurveChartFiles.h"
#include "tests/calc/CalcFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Chart {
namespace {

using Testing::EightRowSample;
using Testing::InputFromRows;
using Testing::PdfPages;

CurveChart EightRowChart() {
    CalcState state;
    SetMethodNames(state);
    EXPECT_FALSE(RunCalculation(state, InputFromRows(EightRowSample)).has_value());
    return BuildCurveChart(state, false);
}

std::set<std::string> Words(const PdfPages& pdf) {
    std::set<std::string> words;
    for (const auto& word : pdf.Pages.at(0))
        words.insert(word.Text);
    return words;
}

TEST(CurveChartFiles, FormatByExtension) {
    EXPECT_EQ(ChartFileFormatOf("a/b.png"), ChartFileFormat::Png);
    EXPECT_EQ(ChartFileFormatOf("curve.SVG"), ChartFileFormat::Svg);
    EXPECT_EQ(ChartFileFormatOf("curve.Pdf"), ChartFileFormat::Pdf);
    EXPECT_EQ(ChartFileFormatOf("curve.jpg"), ChartFileFormat::Unknown);
    EXPECT_EQ(ChartFileFormatOf("png"), ChartFileFormat::Unknown);
}

TEST(CurveChartFiles, PdfHoldsTheAxisLabelsAsText) {
    QTemporaryDir folder;
    const QString path = folder.filePath("curve.pdf");
    ASSERT_EQ(SaveCurveChart(path.toStdString(), EightRowChart()), "");
    const PdfPages pdf = PdfPages::Load(path.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 1u);
    const std::set<std::string> words = Words(pdf);
    for (const char* word :
         {"Grain-Size", "Curve",   "0.01",   "0.1", "1",     "10",         "Grain",  "diameter",
          "(mm)",       "Percent", "finer",  "(%)", "100",   "50",         "0.1261", "0.6442",
          "Sand",       "94%",     "Gravel", "2%",  "5.107", "(estimated)"})
        EXPECT_TRUE(words.count(word)) << word;
    // The diameter labels stand on one line under the plot and grow to the right.
    std::vector<const Testing::PdfWord*> decades;
    for (const char* label : {"0.01", "0.1", "1", "10"}) {
        const Testing::PdfWord* lowest = nullptr;
        for (const Testing::PdfWord& word : pdf.Pages[0])
            if (word.Text == label && (lowest == nullptr || word.Top > lowest->Top))
                lowest = &word;
        decades.push_back(lowest);
    }
    for (std::size_t i = 1; i < decades.size(); ++i) {
        EXPECT_LT(decades[i - 1]->Left, decades[i]->Left);
        EXPECT_NEAR(decades[i - 1]->Top, decades[i]->Top, 0.01);
    }
}

TEST(CurveChartFiles, PngAndSvg) {
    QTemporaryDir folder;
    const CurveChart chart = EightRowChart();
    const QString png = folder.filePath("curve.png");
    ASSERT_EQ(SaveCurveChart(png.toStdString(), chart), "");
    const QImage image(png);
    EXPECT_EQ(image.width(), 1800);
    EXPECT_EQ(image.height(), 1200);
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), image.pixel(0, 0));

    const QString svg = folder.filePath("curve.svg");
    ASSERT_EQ(SaveCurveChart(svg.toStdString(), chart), "");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("d10 = 0.1261 mm"));
    EXPECT_FALSE(text.contains("nan"));
    EXPECT_FALSE(text.contains("inf"));
}

TEST(CurveChartFiles, FailuresLeaveNoFileAndSayWhy) {
    QTemporaryDir folder;
    const QString missing = folder.filePath("no-such-folder/curve.png");
    EXPECT_EQ(SaveCurveChart(missing.toStdString(), EightRowChart()),
              "The curve could not be written to the file " + missing.toStdString() +
                  ": No such file or directory.");
    EXPECT_FALSE(QFile::exists(missing));

    const QString jpg = folder.filePath("curve.jpg");
    EXPECT_EQ(SaveCurveChart(jpg.toStdString(), EightRowChart()),
              "The curve can be saved only as a .png, .svg or .pdf file: " + jpg.toStdString());
    EXPECT_FALSE(QFile::exists(jpg));

    const QString folderNamedPng = folder.filePath("folder.png");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
    EXPECT_EQ(SaveCurveChart(folderNamedPng.toStdString(), EightRowChart()),
              "The curve could not be written to the file " + folderNamedPng.toStdString() +
                  ": Is a directory.");
    EXPECT_TRUE(QFileInfo(folderNamedPng).isDir());
}

TEST(CurveChartFiles, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir folder;
    // An existing file stays as it was when the new one cannot be written in its place: here
    // every write past 100 bytes fails, as on a full disk, whoever runs the test.
    for (const char* name : {"kept.png", "kept.svg", "kept.pdf"}) {
        SCOPED_TRACE(name);
        const QString kept = folder.filePath(name);
        {
            QFile file(kept);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        std::string message;
        {
            const Testing::FileSizeLimit limit(100);
            message = SaveCurveChart(kept.toStdString(), EightRowChart());
        }
        EXPECT_EQ(message, "The curve could not be written to the file " + kept.toStdString() +
                               ": File too large.");
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
        file.remove();
    }
}

TEST(CurveChartFiles, ACurveThatCannotBeDrawnSaysWhy) {
    CurveChart chart;
    chart.Problem = "The grain diameters must increase from row to row.";
    QTemporaryDir folder;
    const QString path = folder.filePath("curve.pdf");
    ASSERT_EQ(SaveCurveChart(path.toStdString(), chart), "");
    const std::set<std::string> words = Words(PdfPages::Load(path.toStdString()));
    EXPECT_TRUE(words.count("increase"));
}

} // namespace
} // namespace Kolvaro::Chart
