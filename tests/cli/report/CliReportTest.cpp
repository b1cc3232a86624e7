// kolvaro-calc --report: the real executable writes the same pages as File > Print.

#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "report/qt/SystemReportLocale.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

struct CalcRun {
    int ExitCode = -1;
    QString Err;
};

CalcRun RunKolvaroCalc(const QStringList& args) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1715904000"); // 2024-05-17
    process.setProcessEnvironment(environment);
    process.start(KOLVARO_CALC_EXECUTABLE, args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

const QString Sample = KOLVARO_EXAMPLES_DIR "/eight-row-sample.csv";

TEST(CliReport, WritesTheTickedMethodsAsPdfPages) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    const CalcRun run =
        RunKolvaroCalc({Sample, "--porosity", ".35", "--report", pdf, "--methods", "8,2",
                        "--company", "Acme Drilling Ltd", "--sample-id", "BH-3 S2", "--no-logo"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");

    const PdfPages pages = PdfPages::Load(pdf.toStdString());
    ASSERT_EQ(pages.Pages.size(), 2u);
    EXPECT_NE(pages.Find(0, "SLICHTER"), nullptr);
    EXPECT_NE(pages.Find(1, "ZUNKER"), nullptr);
    EXPECT_NE(pages.Find(0, "Acme"), nullptr);
    EXPECT_NE(pages.Find(0, "BH-3"), nullptr);
    EXPECT_NE(pages.Find(1, "MEASURED"), nullptr);
    EXPECT_EQ(pages.Find(0, "Brevant"), nullptr) << "--no-logo leaves the logo off";
    const std::string date = SystemShortDate(QDate(2024, 5, 17));
    const PdfWord* dateWord = nullptr;
    for (const PdfWord& word : pages.Pages[0])
        if (word.Top < 0.7 && word.Right > 7.3)
            dateWord = &word;
    ASSERT_NE(dateWord, nullptr);
    EXPECT_NE(date.find(dateWord->Text), std::string::npos) << date;
}

TEST(CliReport, NoPrintableMethodIsAUsageError) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    const CalcRun run = RunKolvaroCalc({Sample, "--report", pdf});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "kolvaro-calc: No methods selected to print !\n");
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
} // namespace Kolvaro::Testing
