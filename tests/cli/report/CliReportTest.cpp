// kolvaro-calc --report: the real executable writes the same pages as File > Print.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <poppler-document.h>
#include <poppler-page.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/qt/SystemReportLocale.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

struct CalcRun {
    int ExitCode = -1;
    QString Err;
};

// With the date fixed, and the settings of locale given (names with an empty value are removed).
CalcRun RunKolvaroCalc(const QStringList& args,
                       const std::vector<std::pair<QString, QString>>& locale = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1715904000"); // 2024-05-17
    for (const auto& [name, value] : locale) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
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
        ASSERT_EQ(RunKolvaroCalc({Sample, "--report", pdf, "--methods", "1"},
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
