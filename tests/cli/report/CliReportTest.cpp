// kolvaro-calc --report: the real executable writes the same pages as File > Print.

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

struct CalcRun {
    int ExitCode = -1;
    QString Err;
    QString Out;
};

// Runs kolvaro-calc in folder (the test's own when empty), with standard input from stdinFile.
CalcRun RunKolvaroCalc(const QStringList& args, const QString& folder = {},
                       const QString& stdinFile = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1715904000"); // 2024-05-17
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (!stdinFile.isEmpty())
        process.setStandardInputFile(stdinFile);
    process.start(KOLVARO_CALC_EXECUTABLE, args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString FailedText(const QString& pdf, const QString& cause) {
    return "kolvaro-calc: The report could not be written to the file " + pdf + ": " + cause +
           ".\n";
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
    const std::string date =
        QLocale::system().toString(QDate(2024, 5, 17), QLocale::ShortFormat).toStdString();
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

TEST(CliReport, EmptyReportNameIsAUsageError) {
    for (const QStringList& extra : {QStringList{}, QStringList{"--methods", "1"}}) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        const CalcRun run = RunKolvaroCalc(QStringList{Sample, "--report", ""} + extra);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, "kolvaro-calc: --report needs a file or folder name\n");
        EXPECT_EQ(run.Out, "") << "nothing is calculated";
    }
    // --methods is read whenever it is given, even for a report that fails later.
    QTemporaryDir folder;
    const CalcRun badList =
        RunKolvaroCalc({Sample, "--report", folder.filePath("s.pdf"), "--methods", "1,x"});
    EXPECT_EQ(badList.ExitCode, 2);
    EXPECT_EQ(badList.Err, "kolvaro-calc: --methods: \"x\" is not a method number 1..10 or all\n");
}

// Every sample still gets its calculation and, where possible, its PDF; each PDF that fails is
// named with its cause, and none is left cut off.
TEST(CliReport, ReportThatCannotBeWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath("first.csv");
    const QString second = folder.filePath("second.csv");
    ASSERT_TRUE(QFile::copy(Sample, first));
    ASSERT_TRUE(QFile::copy(Sample, second));
    const QString out = folder.filePath("out");
    ASSERT_TRUE(QDir().mkdir(out));
    // first.pdf leads to a full device, second.pdf is an ordinary file.
    ASSERT_TRUE(QFile::link("/dev/full", out + "/first.pdf"));

    struct Case {
        const char* Name;
        QStringList Args;
        QString Err;
    };
    const Case cases[] = {
        {"FullDevice",
         {Sample, "--report", "/dev/full"},
         FailedText("/dev/full", "No space left on device")},
        {"FolderRootCannotWrite",
         {Sample, "--report", "/proc/kolvaro-report.pdf"},
         FailedText("/proc/kolvaro-report.pdf", "No such file or directory")},
        {"SeveralIntoAFolderRootCannotWrite",
         {first, second, "--report", "/proc"},
         FailedText("/proc/first.pdf", "No such file or directory") +
             FailedText("/proc/second.pdf", "No such file or directory")},
        {"OneOfTwoFails",
         {first, second, "--report", out},
         FailedText(out + "/first.pdf", "No space left on device")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CalcRun run = RunKolvaroCalc(c.Args + QStringList{"--methods", "2"});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out.count("Uniformity [n] = 5.107"), c.Args.size() - 2);
    }
    EXPECT_EQ(PdfPages::Load((out + "/second.pdf").toStdString()).Pages.size(), 1u);
    EXPECT_TRUE(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());

    // Cut off part way, as on a full disk: the earlier report stays as it was.
    const QString earlier = folder.filePath("earlier.pdf");
    WriteFile(earlier, "the earlier report");
    CalcRun cut;
    {
        const FileSizeLimit limit(8192);
        cut = RunKolvaroCalc({Sample, "--report", earlier, "--methods", "2"});
    }
    EXPECT_EQ(cut.ExitCode, 2);
    EXPECT_EQ(cut.Err, FailedText(earlier, "File too large"));
    EXPECT_EQ(Contents(earlier), "the earlier report");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"earlier.pdf", "first.csv", "second.csv"}))
        << "no temporary file is left behind";
}

// A PDF that is one of the sample files, however named, is refused before anything is written.
TEST(CliReport, InputFilesAreNeverOverwritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath("s.csv");
    ASSERT_TRUE(QFile::copy(Sample, sample));
    const QByteArray original = Contents(sample);
    const QString other = folder.filePath("other.csv");
    ASSERT_TRUE(QFile::copy(Sample, other));
    ASSERT_TRUE(QFile::link(sample, folder.filePath("link.pdf")));
    ASSERT_EQ(::link(sample.toLocal8Bit().constData(),
                     folder.filePath("hard.pdf").toLocal8Bit().constData()),
              0);
    // With several FILEs, a sample named like a report goes to FOLDER/its-name.pdf: itself.
    const QString named = folder.filePath("b.pdf");
    ASSERT_TRUE(QFile::copy(Sample, named));

    struct Case {
        const char* Name;
        QStringList Args;
        QString StdinFile;
        QString Err;
    };
    const QString prefix = "kolvaro-calc: --report: ";
    const Case cases[] = {
        {"SamePath",
         {sample, "--report", sample},
         {},
         prefix + sample + " would overwrite the sample file " + sample},
        {"DotSlashSpelling",
         {"s.csv", "--report", "./s.csv"},
         {},
         prefix + "./s.csv would overwrite the sample file s.csv"},
        {"Symlink",
         {"s.csv", "--report", "link.pdf"},
         {},
         prefix + "link.pdf would overwrite the sample file s.csv"},
        {"HardLink",
         {"s.csv", "--report", "hard.pdf"},
         {},
         prefix + "hard.pdf would overwrite the sample file s.csv"},
        {"StandardInput",
         {"--report", "s.csv"},
         sample,
         prefix + "s.csv would overwrite the sample file standard input"},
        {"SeveralFilesIntoTheirFolder",
         {"other.csv", "b.pdf", "--report", "."},
         {},
         prefix + "./b.pdf would overwrite the sample file b.pdf"},
        // other.csv's report, other.pdf, leads to the other sample.
        {"AnotherOfSeveralFiles",
         {"other.csv", "s.csv", "--report", folder.path()},
         {},
         prefix + folder.path() + "/other.pdf would overwrite the sample file s.csv"},
    };
    ASSERT_TRUE(QFile::link(sample, folder.filePath("other.pdf")));
    const QByteArray otherOriginal = Contents(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CalcRun run =
            RunKolvaroCalc(c.Args + QStringList{"--methods", "2"}, folder.path(), c.StdinFile);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, c.Err + "\n");
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(Contents(sample), original);
        EXPECT_EQ(Contents(named), original);
    }
    EXPECT_EQ(Contents(other), otherOriginal);
}

TEST(CliReport, ReportTextsComeFromTheFileUnlessAnOptionGivesThem) {
    QTemporaryDir folder;
    const QString sample = folder.filePath("sample.csv");
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Company: Acme Drilling Ltd\n# Sample ID: BH-3\n# Compaction (Uma): 600\n"
               "0,0.04\n4,0.075\n12,0.15\n20,0.21\n45,0.425\n70,0.85\n92,2\n100,6.3\n");
    file.close();
    const QString pdf = folder.filePath("sample.pdf");
    const CalcRun run =
        RunKolvaroCalc({sample, "--report", pdf, "--methods", "all", "--sample-id", "Override-7"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const PdfPages pages = PdfPages::Load(pdf.toStdString());
    ASSERT_EQ(pages.Pages.size(), 10u) << "the file's Uma factor lets Uma print";
    EXPECT_NE(pages.Find(0, "Acme"), nullptr);
    EXPECT_NE(pages.Find(0, "Override-7"), nullptr);
    EXPECT_EQ(pages.Find(0, "BH-3"), nullptr);
    EXPECT_NE(pages.Find(8, "UMA"), nullptr);
}

TEST(CliReport, UmaWithoutAnyFactorGetsNoReport) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    const CalcRun run = RunKolvaroCalc({Sample, "--report", pdf, "--methods", "9"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err.toStdString(),
              "kolvaro-calc: " + Sample.toStdString() +
                  ": no report, --methods: Uma (9) can be printed only with --uma-factor\n");
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
} // namespace Kolvaro::Testing
