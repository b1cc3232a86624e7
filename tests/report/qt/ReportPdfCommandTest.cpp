// File > Save Report as PDF: the Print command's pages in the chosen file, and the error box
// for a file that cannot be written.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "report/qt/ReportPdfCommand.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ReportSample.h"

namespace Kolvaro::Testing {
namespace {

TEST(ReportPdfCommand, WritesTheTickedMethodsPages) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    CalcState state = Calculated(EightRowInput());
    ReportInput input = FormTexts();
    input.PrintChk[Zunker] = true;
    input.PrintChk[Slichter] = true;
    RecordingWindow window;
    EXPECT_EQ(SaveReportAsPdf(path.toStdString(), input, state, window), PdfOutcome::Written);
    EXPECT_TRUE(window.Messages.empty());
    const PdfPages pdf = PdfPages::Load(path.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 2u);
    EXPECT_NE(pdf.Find(0, "SLICHTER"), nullptr);
    EXPECT_NE(pdf.Find(1, "ZUNKER"), nullptr);
}

TEST(ReportPdfCommand, AFileThatCannotBeWrittenIsNamed) {
    QTemporaryDir folder;
    const QString path = folder.filePath("missing-folder/report.pdf");
    CalcState state = Calculated(EightRowInput());
    ReportInput input = FormTexts();
    input.PrintChk[Hazen] = true;
    RecordingWindow window;
    EXPECT_EQ(SaveReportAsPdf(path.toStdString(), input, state, window), PdfOutcome::WriteFailed);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].Text, "\r\n\r\nThe report could not be written to the file " +
                                           path.toStdString() + ": No such file or directory.");
    EXPECT_EQ(window.Messages[0].Title, "ERROR");
}

} // namespace
} // namespace Kolvaro::Testing
