// kolvaro-calc --print: the real executable sends each sample's report pages as one job to the
// tests' own cupsd, through the same code as File > Print.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "tests/cli/report/ReportProcess.h"
#include "tests/support/CupsServer.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

constexpr double Tolerance = 0.03; // inches; poppler's word boxes against Qt's line metrics

const std::string DefaultQueue = "kolvaro-test";
const std::string OtherQueue = "a4-margins";
const QString Examples = KOLVARO_EXAMPLES_DIR;
const QStringList Samples{Examples + "/eight-row-sample.csv", Examples + "/fine-sand-with-silt.txt",
                          Examples + "/sandy-gravel.txt"};

class CliPrint : public ::testing::Test {
protected:
    void SetUp() override {
        Server = std::make_unique<CupsServer>();
        ASSERT_EQ(Server->StartError(), "")
            << "the print tests need their own cupsd (packages cups and printer-driver-cups-pdf)";
    }

    void AddQueues() {
        ASSERT_TRUE(Server->AddQueue(DefaultQueue, TestPpd("Letter Borderless", {LetterWhole})))
            << Server->Log();
        ASSERT_TRUE(Server->SetDefault(DefaultQueue)) << Server->Log();
        ASSERT_TRUE(Server->AddQueue(OtherQueue, TestPpd("A4 Margins", {A4WithMargins})))
            << Server->Log();
    }

    std::unique_ptr<CupsServer> Server;
};

TEST_F(CliPrint, EachSampleIsOneJobOnTheNamedPrinter) {
    AddQueues();
    const CalcRun run = RunKolvaroCalc(
        QStringList{"--print", "--printer", "a4-margins", "--methods", "8,2", "--format", "csv"} +
        Samples);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out.count('\n'), 4) << "the csv header and one row per sample";

    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    const char* const titles[] = {"Kolvaro report: eight-row-sample.csv",
                                  "Kolvaro report: fine-sand-with-silt.txt",
                                  "Kolvaro report: sandy-gravel.txt"};
    const double dx = A4WithMargins.Left / 72.0; // inches
    const double dy = A4WithMargins.Top / 72.0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(jobs[i].Printer, OtherQueue);
        EXPECT_EQ(jobs[i].Title, titles[i]);
        const std::optional<TestJob> done = Server->WaitForJob(jobs[i].Id);
        ASSERT_TRUE(done) << Server->Log();
        EXPECT_EQ(done->State, IPP_JSTATE_COMPLETED);
        const PdfPages pdf = PdfPages::Load(Server->SpoolFile(jobs[i].Id).string());
        ASSERT_EQ(pdf.Pages.size(), 2u);
        EXPECT_NE(pdf.Find(0, "SLICHTER"), nullptr);
        EXPECT_NE(pdf.Find(1, "ZUNKER"), nullptr);
        const PdfWord* title = pdf.Find(0, "HYDRAULIC");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Left, 0.5 + dx, Tolerance);
        EXPECT_NEAR(title->Top, 2.0 + dy, Tolerance);
    }
}

TEST_F(CliPrint, PrintAndReportTogetherGiveTheSamePages) {
    AddQueues();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    const CalcRun run = RunKolvaroCalc(
        {Samples[0], "--print", "--report", pdf, "--methods", "1,2,8", "--company", "Acme"});
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Printer, DefaultQueue);
    ASSERT_TRUE(Server->WaitForJob(jobs[0].Id));
    // The default queue prints on whole Letter paper, as the PDF is written; with a fixed date
    // both documents are the same byte for byte.
    QFile sent(QString::fromStdString(Server->SpoolFile(jobs[0].Id).string()));
    QFile written(pdf);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray sentBytes = sent.readAll();
    EXPECT_GT(sentBytes.size(), 1000);
    EXPECT_TRUE(sentBytes == written.readAll());
}

TEST_F(CliPrint, UsageErrorsPrintNothing) {
    struct Case {
        const char* Name;
        bool Queues;
        QStringList Args;
        const char* Err;
    } cases[] = {
        {"NoPrinter",
         false,
         {"--print", "--methods", "1"},
         "kolvaro-calc: --print: no printer is available\n"},
        {"UnknownPrinter",
         true,
         {"--print", "--printer", "nosuch", "--methods", "1"},
         "kolvaro-calc: --printer: there is no printer nosuch\n"},
        {"PrinterWithoutPrint",
         true,
         {"--printer", "a4-margins", "--methods", "1"},
         "--printer requires --print\nRun with --help for more information.\n"},
        {"MethodsWithoutPrintOrReport",
         true,
         {"--methods", "1"},
         "kolvaro-calc: --methods requires --report or --print\n"},
        {"NoMethods", true, {"--print"}, "kolvaro-calc: No methods selected to print !\n"},
        {"UmaWithAnEmptyFactor",
         true,
         {"--print", "--methods", "9", "--uma-factor", ""},
         "kolvaro-calc: --methods: Uma (9) can be printed only with --uma-factor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.reset(); // stopped before the next one points the clients at itself
        Server = std::make_unique<CupsServer>();
        ASSERT_EQ(Server->StartError(), "");
        if (c.Queues)
            AddQueues();
        const CalcRun run = RunKolvaroCalc(c.Args + QStringList{Samples[0]});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "") << "no sample is read after a usage error";
        EXPECT_TRUE(Server->Jobs().empty());
    }
}

// The sample file may give Uma's factor, so a sample without one is named when it comes.
TEST_F(CliPrint, SampleWithoutAUmaFactorIsNotPrinted) {
    AddQueues();
    const CalcRun run = RunKolvaroCalc({"--print", "--methods", "9", Samples[0]});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + Samples[0] +
                           ": not printed, --methods: Uma (9) can be printed only with "
                           "--uma-factor\n");
    EXPECT_TRUE(Server->Jobs().empty());
}

TEST_F(CliPrint, JobsThePrinterDoesNotTakeAreNamedAndTheOthersStillRun) {
    AddQueues();
    ASSERT_TRUE(Server->Run({"cupsreject", DefaultQueue}));
    const CalcRun run =
        RunKolvaroCalc({"--print", "--methods", "1", "--format", "csv", Samples[0], Samples[1]});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + Samples[0] +
                           ": The printer kolvaro-test does not accept jobs.\nkolvaro-calc: " +
                           Samples[1] + ": The printer kolvaro-test does not accept jobs.\n");
    EXPECT_EQ(run.Out.count('\n'), 3) << "both samples are still calculated";
    EXPECT_TRUE(Server->Jobs().empty());
}

TEST_F(CliPrint, StoppedPrinterKeepsTheJobsAndSaysSo) {
    AddQueues();
    ASSERT_TRUE(Server->Run({"cupsdisable", DefaultQueue}));
    const CalcRun run = RunKolvaroCalc({"--print", "--methods", "1", Samples[0], Samples[1]});
    EXPECT_EQ(run.ExitCode, 2);
    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + Samples[0] +
                           ": The printer kolvaro-test is stopped; the report waits in its queue "
                           "as job " +
                           QString::number(jobs[0].Id) + ".\nkolvaro-calc: " + Samples[1] +
                           ": The printer kolvaro-test is stopped; the report waits in its queue "
                           "as job " +
                           QString::number(jobs[1].Id) + ".\n");
    for (const TestJob& job : jobs)
        EXPECT_EQ(job.State, IPP_JSTATE_PENDING);
}

TEST_F(CliPrint, SampleWhoseCalculationFailsIsNotPrinted) {
    AddQueues();
    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.txt");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 0.1\n10 0.2\n90 0.3\n");
    file.close();
    const CalcRun run =
        RunKolvaroCalc({"--print", "--methods", "2", "--format", "csv", bad, Samples[0]});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + bad + ": not printed, the calculation failed\n");
    const std::vector<TestJob> jobs = Server->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Title, "Kolvaro report: eight-row-sample.csv");
}

} // namespace
} // namespace Kolvaro::Testing
