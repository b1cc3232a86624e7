// kolvaro-calc --report: the real executable writes the same pages as File > Print.

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <poppler-document.h>
#include <poppler-page.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/qt/SystemReportLocale.h"
#include "tests/cli/report/ReportProcess.h"
#include "tests/support/EightRowSample.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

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
    // first.pdf is a full device (made here, never the system's own), second.pdf an ordinary
    // file.
    const QString full = folder.filePath("full");
    ASSERT_EQ(::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    ASSERT_TRUE(QFile::link(full, out + "/first.pdf"));

    struct Case {
        const char* Name;
        QStringList Args;
        QString Err;
    };
    const Case cases[] = {
        {"FullDevice", {Sample, "--report", full}, FailedText(full, "No space left on device")},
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
    EXPECT_TRUE(QFileInfo(full).exists() && !QFileInfo(full).isFile());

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
    const std::string text = "# Company: Acme Drilling Ltd\n# Sample ID: BH-3\n"
                             "# Compaction (Uma): 600\n" +
                             Testing::EightRowFileText(',');
    file.write(text.data(), static_cast<qint64>(text.size()));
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

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliReport, SourceDateEpochGivesTheSameFileOnEveryRun) {
    QTemporaryDir folder;
    const QString first = folder.filePath("first.pdf");
    const QString second = folder.filePath("second.pdf");
    for (const QString& pdf : {first, second})
        ASSERT_EQ(RunKolvaroCalc({Sample, "--report", pdf, "--methods", "all"}).ExitCode, 0);
    const QByteArray bytes = ReadFile(first);
    EXPECT_GT(bytes.size(), 10000);
    EXPECT_TRUE(bytes == ReadFile(second)) << "the two PDFs differ";
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(first.toStdString()));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->info_date_t("CreationDate"), 1715904000);
}

// Every Unicode text that the PDF's fonts give their glyphs (the ToUnicode maps of its
// streams, compressed or not), as four-digit hex texts.
std::vector<std::string> UnicodeTargets(const QByteArray& pdf) {
    std::vector<std::string> targets;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        std::string text(64 * 1024, '\0');
        uLongf length = static_cast<uLongf>(text.size());
        if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                       reinterpret_cast<const Bytef*>(pdf.constData() + at),
                       static_cast<uLong>(end - at)) == Z_OK)
            text.resize(length);
        else
            text.assign(pdf.constData() + at, static_cast<std::size_t>(end - at));
        std::istringstream lines(text);
        std::string line;
        enum { Outside, Ranges, Chars } section = Outside;
        while (std::getline(lines, line)) {
            if (line.find("beginbfrange") != std::string::npos) {
                section = Ranges;
            } else if (line.find("beginbfchar") != std::string::npos) {
                section = Chars;
            } else if (line.find("endbf") != std::string::npos) {
                section = Outside;
            } else if (section != Outside) {
                // <from> <to> <target> or <from> <to> [<t1> <t2> ...]; <code> <target>
                std::vector<std::string> codes;
                for (std::size_t open = line.find('<'); open != std::string::npos;
                     open = line.find('<', open + 1))
                    codes.push_back(line.substr(open + 1, line.find('>', open) - open - 1));
                const std::size_t skip = section == Ranges ? 2 : 1;
                for (std::size_t i = skip; i < codes.size(); ++i)
                    targets.push_back(codes[i]);
            }
        }
    }
    return targets;
}

TEST(CliReport, TextLayerReadsBlanksAsBlanks) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    ASSERT_EQ(RunKolvaroCalc({Sample, "--report", pdf, "--methods", "1", "--company",
                              "Acme Drilling Ltd", "--sample-id", "BH-3 S2"})
                  .ExitCode,
              0);
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(pdf.toStdString()));
    ASSERT_NE(document, nullptr);
    std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::byte_array utf8 = page->text().to_utf8();
    const std::string text(utf8.begin(), utf8.end());
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    // Poppler reads a glyph named as a tab as a blank; a viewer's copy does not. No glyph of
    // the report's fonts may stand for a tab.
    const std::vector<std::string> targets = UnicodeTargets(ReadFile(pdf));
    EXPECT_GT(targets.size(), 30u) << "the fonts' ToUnicode maps were not found";
    for (const std::string& target : targets)
        EXPECT_NE(target, "0009") << "a glyph stands for a tab";
    for (const char* phrase : {"Acme Drilling Ltd", "Sample ID:", "Sample Date:",
                               "HYDRAULIC CONDUCTIVITY CALCULATED FROM SIEVE ANALYSIS",
                               "SIEVE ANALYSIS", "cm/sec", "HAZEN METHOD"})
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase << " in\n" << text;
}

TEST(CliReport, DateInTheSystemsShortForm) {
    struct Case {
        const char* Name;
        const char* Lang;
        const char* Date;
    } cases[] = {
        {"C", "C", "05/17/24"}, // what date +%x prints
        {"CUtf8", "C.UTF-8", "05/17/24"},
        {"Posix", "POSIX", "05/17/24"},
        {"UnitedStates", "en_US.UTF-8", "5/17/24"},
        {"Germany", "de_DE.UTF-8", "17.05.24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("sample.pdf");
        ASSERT_EQ(RunKolvaroCalc({Sample, "--report", pdf, "--methods", "1"}, {}, {},
                                 {{"LANG", c.Lang}, {"LC_ALL", ""}, {"LC_TIME", ""}})
                      .ExitCode,
                  0);
        const PdfPages pages = PdfPages::Load(pdf.toStdString());
        ASSERT_EQ(pages.Pages.size(), 1u);
        const PdfWord* date = pages.Find(0, c.Date);
        ASSERT_NE(date, nullptr);
        EXPECT_NEAR(date->Right, 7.5, 0.03);
    }
}

} // namespace
} // namespace Kolvaro::Testing
