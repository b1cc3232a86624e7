// The report written to a real PDF through the painter surface, read back with poppler.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "calc/NumberText.h"
#include "report/ReportLayout.h"
#include "report/qt/PainterSurface.h"
#include "report/qt/PdfReport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

// Poppler's word boxes come from the fonts' own ascent and descent, which differ a little
// from Qt's line metrics; 0.03 in is well under the smallest gap of the layout.
constexpr double Tolerance = 0.03; // inches

namespace L = ReportLayout;

TEST(PdfReport, ReportFontsAreTheMetricCompatibleSubstitutes) {
    EXPECT_EQ(QFontInfo(PainterSurface::QtFont({"Times New Roman", 12})).family(),
              "Liberation Serif");
    EXPECT_EQ(QFontInfo(PainterSurface::QtFont({"Courier New", 12})).family(), "Liberation Mono");
}

// Widths are kept for the process; each one must still be its own font's and resolution's.
TEST(PdfReport, TextWidthsAreTheirOwnFontsAfterOthers) {
    struct Case {
        const char* Name;
        double Points;
        bool Bold;
        bool Italic;
        int Dpi;
    };
    const Case cases[] = {
        {"Times New Roman", 12, false, false, 1440}, {"Times New Roman", 10, false, false, 1440},
        {"Times New Roman", 12, true, false, 1440},  {"Times New Roman", 12, false, true, 1440},
        {"Times New Roman", 12, false, false, 600},  {"Courier New", 12, false, false, 1440}};
    for (int time = 0; time < 2; ++time) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Points) + " pt at " +
                         std::to_string(c.Dpi) + " dpi");
            QBuffer buffer;
            QPdfWriter writer(&buffer);
            writer.setResolution(c.Dpi);
            PainterSurface surface(writer);
            surface.SetFontName(c.Name);
            surface.SetFontSize(c.Points);
            surface.SetFontBold(c.Bold);
            surface.SetFontItalic(c.Italic);
            QFont font = PainterSurface::QtFont({c.Name, c.Points, c.Bold, c.Italic, false});
            const QFontMetricsF fresh(QFont(font, &writer), &writer);
            for (const char* text : {"Hazen", "Uniformity U = d60 / d10 = 5.107", "Ωmega 中文"})
                EXPECT_EQ(surface.TextWidth(text),
                          fresh.horizontalAdvance(QString::fromUtf8(text)) / writer.logicalDpiX())
                    << text;
        }
    }
}

TEST(PdfReport, EightRowSampleReadsBackFromThePdf) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.pdf");

    CalcInput calcInput = EightRowInput();
    calcInput.Porosity = "0.35";
    calcInput.CompactionHazen = "100";
    calcInput.CompactionUma = "600";
    CalcState state = Calculated(calcInput);
    ReportInput input = WithCalculated(FormTexts(), calcInput, state);
    for (int method : {Hazen, Beyer, Uma})
        input.PrintChk[static_cast<std::size_t>(method)] = true;
    RecordingWindow window;
    ASSERT_EQ(PrintReportToPdf(path.toStdString(), state, input, {"17/05/2024", '.'}, window),
              PdfOutcome::Written);
    EXPECT_TRUE(window.Messages.empty());

    const PdfPages pdf = PdfPages::Load(path.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 3u);
    const int methods[] = {Hazen, Beyer, Uma};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const PdfWord* k = pdf.Find(page, "K");
        const std::string value = FormatScientific(state.Methods.Method(methods[page]).K);
        const PdfWord* number = pdf.Find(page, value);
        ASSERT_NE(number, nullptr) << value;
        EXPECT_NEAR(number->Top, L::KLineTop, Tolerance);
        EXPECT_NEAR(number->Left, L::KValueX, Tolerance);
        // The sheet's own K symbols lie elsewhere; the K line's is the one at its label's place.
        bool kLine = false;
        for (const PdfWord& word : pdf.Pages[static_cast<std::size_t>(page)])
            if (word.Text == "K" && std::abs(word.Left - L::KLabelX) < Tolerance &&
                std::abs(word.Top - L::KLineTop) < Tolerance)
                kLine = true;
        EXPECT_TRUE(kLine);
        ASSERT_NE(k, nullptr);
        ASSERT_NE(pdf.Find(page, "cm/sec"), nullptr);

        const PdfWord* date = pdf.Find(page, "17/05/2024");
        ASSERT_NE(date, nullptr);
        EXPECT_NEAR(date->Right, L::DateRightEdge, Tolerance);
        EXPECT_NEAR(date->Top, L::HeaderTop, Tolerance);
        const PdfWord* title = pdf.Find(page, "HYDRAULIC");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Top, L::TitleTop, Tolerance);
        EXPECT_NEAR(title->Left, L::LeftMargin, Tolerance);
        EXPECT_NEAR(title->FontSize, 14.0, 0.01);
    }
    // The formula sheet is text too.
    EXPECT_NE(pdf.Find(1, "BEYER"), nullptr);
    EXPECT_NE(pdf.Find(0, "100"), nullptr);
}

TEST(PdfReport, UnwritableFileIsReportedAndNothingPrinted) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("missing folder/report.pdf");
    CalcState state = Calculated(EightRowInput());
    ReportInput input = FormTexts();
    input.PrintChk[Slichter] = true;
    RecordingWindow window;
    std::string cause;
    EXPECT_EQ(
        PrintReportToPdf(path.toStdString(), state, input, {"17/05/2024", '.'}, window, &cause),
        PdfOutcome::WriteFailed);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(cause, "No such file or directory");
    EXPECT_EQ(PdfWriteFailedText(path.toStdString(), cause),
              "The report could not be written to the file " + path.toStdString() +
                  ": No such file or directory.");
    EXPECT_TRUE(window.Messages.empty());
}

// The names in a folder, sorted.
QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

TEST(PdfReport, FileIsWrittenWholeOrNotAtAll) {
    CalcState state = Calculated(EightRowInput());
    ReportInput input = FormTexts();
    input.PrintChk[Slichter] = true;
    const QByteArray previous = "the previous report";
    for (const bool hadPrevious : {false, true}) {
        SCOPED_TRACE(hadPrevious ? "over a previous file" : "new file");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("report.pdf");
        if (hadPrevious) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(previous);
        }
        RecordingWindow window;
        std::string cause;
        {
            const FileSizeLimit limit(8192);
            EXPECT_EQ(PrintReportToPdf(path.toStdString(), state, input, {"17/05/2024", '.'},
                                       window, &cause),
                      PdfOutcome::WriteFailed);
        }
        EXPECT_EQ(cause, "File too large");
        EXPECT_EQ(Entries(folder), hadPrevious ? QStringList{"report.pdf"} : QStringList{})
            << "no temporary file is left behind";
        if (hadPrevious) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), previous);
        }

        // Without the limit the whole report replaces it.
        EXPECT_EQ(PrintReportToPdf(path.toStdString(), state, input, {"17/05/2024", '.'}, window),
                  PdfOutcome::Written);
        EXPECT_EQ(Entries(folder), QStringList{"report.pdf"});
        EXPECT_EQ(PdfPages::Load(path.toStdString()).Pages.size(), 1u);
    }
}

} // namespace
} // namespace Kolvaro::Testing
