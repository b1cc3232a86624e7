// The summary written to a real PDF, read back with poppler.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#include "report/summary/SummaryLayout.h"
#include "report/summary/qt/SummaryDocument.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

TEST(SummaryDocument, EightRowSampleReadsBackFromThePdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath("summary.pdf");
    const CalcState state = Calculated(EightRowInput());
    const ReportInput input = WithCalculated(FormTexts(), EightRowInput(), state);
    ASSERT_EQ(WriteSummaryPdf(path.toStdString(), state, input, {"17/05/2024", '.'}), "");

    const PdfPages pdf = PdfPages::Load(path.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 2u); // the ten, then the further methods
    std::set<std::string> words;
    for (const PdfWord& word : pdf.Pages[0])
        words.insert(word.Text);
    for (const char* word :
         {"Acme",         "GRAIN-SIZE", "SUMMARY",  "Method",   "(cm/s)",    "(m/d)",
          "Stated",       "Verdict",    "Hazen",    "USBR",     "outside",   "within",
          "extrapolated", "1.59E-02",   "1.37E+01", "N/A",      "Geometric", "9.50E-03",
          "0.01",         "0.1",        "Grain",    "diameter", "(mm)",      "d60",
          "0.6442",       "(estimated)"})
        EXPECT_TRUE(words.count(word)) << word;

    // The table's Hazen row: name, K and verdict on one line, below the curve.
    const PdfWord* hazen = pdf.Find(0, "Hazen");
    const PdfWord* k = pdf.Find(0, "1.59E-02");
    ASSERT_NE(hazen, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(hazen->Top, k->Top, 0.02);
    EXPECT_GT(hazen->Top, SummaryLayout::TableTop);
    EXPECT_LT(hazen->Left, k->Left);
}

TEST(SummaryDocument, AFileThatCannotBeWrittenSaysSo) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.pdf"));
    const QString path = folder.filePath("taken.pdf");
    CalcState state = Calculated(EightRowInput());
    EXPECT_EQ(WriteSummaryPdf(path.toStdString(), state, FormTexts(), {"17/05/2024", '.'}),
              "The summary could not be written to the file " + path.toStdString() +
                  ": Is a directory.");
    const QString missing = folder.filePath("none/summary.pdf");
    EXPECT_EQ(WriteSummaryPdf(missing.toStdString(), state, FormTexts(), {"17/05/2024", '.'}),
              "The summary could not be written to the file " + missing.toStdString() +
                  ": No such file or directory.");
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
} // namespace Kolvaro::Testing
