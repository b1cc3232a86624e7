// kolvaro-calc on lab files: every sample of a spreadsheet or an AGS4 file is one sample of
// the run, named "FILE: SAMPLE"; its refusals name the sheet and cell or the sample; and the
// per-sample outputs in a folder are named after the file and the sample.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/report/OutputNames.h"
#include "import/ImportedSamples.h"
#include "tests/cli/report/ReportProcess.h"
#include "tests/import/Ags4Fixtures.h"
#include "tests/import/qt/SpreadsheetFixtures.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

// One sheet named Lab with a "% Finer" / "Dia (mm)" header (or the one given) and the rows
// given as cells (numbers, or inline strings for anything else).
Members OneSampleXlsx(const std::vector<std::pair<std::string, std::string>>& rows,
                      const std::pair<std::string, std::string>& header = {"% Finer", "Dia (mm)"}) {
    const auto cell = [](const std::string& ref, const std::string& text) {
        if (!text.empty() && text.find_first_not_of("0123456789.") == std::string::npos)
            return "<c r=\"" + ref + "\"><v>" + text + "</v></c>";
        return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    std::string xml =
        "<row r=\"1\">" + cell("A1", header.first) + cell("B1", header.second) + "</row>";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = std::to_string(i + 2);
        xml += "<row r=\"" + row + "\">" + cell("A" + row, rows[i].first) +
               cell("B" + row, rows[i].second) + "</row>";
    }
    return {{"xl/workbook.xml", Workbook({"Lab"})},
            {"xl/_rels/workbook.xml.rels", Relations(1)},
            {"xl/worksheets/sheet1.xml", Worksheet(xml)}};
}

class CliLabFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return Folder.filePath(name.c_str()).toStdString();
    }
    QString Write(const std::string& name, const std::string& text) const {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return file.fileName();
    }
    QString Zip(const std::string& name, const Members& members) const {
        return QString::fromStdString(WriteZipFile(Path(name), members));
    }
    QTemporaryDir Folder;
};

TEST_F(CliLabFiles, EverySampleOfTheFileIsRunUnderItsName) {
    struct Case {
        const char* Name;
        QString File;
        QStringList Samples;
    } cases[] = {
        {"Xlsx", Zip("lab.xlsx", TwoSampleXlsx()), {"S-1", "S-2"}},
        {"Ods", Zip("lab.ods", TwoSampleOds()), {"S-1", "S-2"}},
        {"OdsByExtensionInCapitals", Zip("LAB.ODS", TwoSampleOds()), {"S-1", "S-2"}},
        {"Ags4",
         Write("site.ags", TwoBoreholes),
         {"BH1 1.00 B 3", "BH2 2.50 U 1 A", "BH1 4.00 B 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CalcRun text = RunKolvaroCalc({c.File});
        EXPECT_EQ(text.Err, "");
        EXPECT_EQ(text.ExitCode, 0);
        EXPECT_EQ(text.Out.count("File: "), c.Samples.size());
        for (const QString& sample : c.Samples)
            EXPECT_TRUE(text.Out.contains("File: " + c.File + ": " + sample + "\n"))
                << sample.toStdString();
        // One table for all samples: the header, then a line per sample.
        const CalcRun csv = RunKolvaroCalc({c.File, "--format", "csv"});
        const QStringList lines = csv.Out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), c.Samples.size() + 1);
        EXPECT_TRUE(lines[0].startsWith("file,d10,d60,"));
        EXPECT_TRUE(lines[1].startsWith(c.File + ": " + c.Samples[0] + ",0."))
            << lines[1].toStdString();
        const CalcRun json = RunKolvaroCalc({c.File, "--format", "json"});
        EXPECT_TRUE(json.Out.startsWith("{\"file\":\"" + c.File + ": " + c.Samples[0] + "\""));
    }
}

TEST_F(CliLabFiles, SheetChosenByName) {
    const QString file = Zip("lab.xlsx", TwoSampleXlsx());
    const CalcRun masses = RunKolvaroCalc({file, "--sheet", "Masses"});
    // Its masses leave 70 % passing the coarsest sieve, which the calculation refuses as it
    // would the typed rows.
    EXPECT_EQ(masses.ExitCode, 1) << masses.Out.toStdString();
    EXPECT_EQ(masses.Out, "File: " + file +
                              ": Masses\nNote: Total mass 100 g; pan taken at 0.25 mm (half "
                              "the finest sieve)\nError: The last percent must be 100 !\n"
                              "Field: Percent(2)\n");
    const CalcRun missing = RunKolvaroCalc({file, "--sheet", "Nope"});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.startsWith("kolvaro-calc: " + file + ": "))
        << missing.Err.toStdString();
    EXPECT_TRUE(missing.Err.contains("Nope"));
}

TEST_F(CliLabFiles, RefusalsNameTheirPlace) {
    std::vector<std::pair<std::string, std::string>> tooMany;
    for (int i = 0; i < 22; ++i)
        tooMany.emplace_back(std::to_string(i * 4), std::to_string(0.01 * (i + 1)));
    std::string badUnit = TwoBoreholes;
    badUnit.replace(badUnit.find("\"mm\""), 4, "\"cm\"");
    struct Case {
        const char* Name;
        QString File;
        QString Message;
    } cases[] = {
        {"NotANumber", Zip("bad.xlsx", OneSampleXlsx({{"0", "0.1"}, {"50", "n.d."}, {"100", "2"}})),
         "Lab!B3: \"n.d.\" is not a number"},
        {"MoreRowsThanTheForm", Zip("long.xlsx", OneSampleXlsx(tooMany)),
         "sample \"Lab\" has 22 rows; at most 21 fit the form"},
        {"AgsUnit", Write("unit.ags", badUnit), "GRAT_SIZE"},
        {"AgsWithoutGrat",
         Write("none.ags", "\"GROUP\",\"PROJ\"\r\n\"HEADING\",\"PROJ_ID\"\r\n"
                           "\"DATA\",\"P1\"\r\n"),
         "GRAT"},
        {"NoSuchFile", QString::fromStdString(Path("absent.xlsx")), "absent.xlsx: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CalcRun run = RunKolvaroCalc({c.File});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Err.startsWith("kolvaro-calc: " + c.File + ": ")) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.startsWith("File: " + c.File + "\nError: "));
    }
}

TEST_F(CliLabFiles, OutputsInAFolderAreNamedAfterFileAndSample) {
    const QString file = Write("site.ags", TwoBoreholes);
    QDir folder(Folder.path());
    ASSERT_TRUE(folder.mkdir("out"));
    const QString out = folder.filePath("out");
    const CalcRun run = RunKolvaroCalc({file, "--summary", out, "--plot", out});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
              (QStringList{"site-BH1_1.00_B_3.pdf", "site-BH1_1.00_B_3.png",
                           "site-BH1_4.00_B_7.pdf", "site-BH1_4.00_B_7.png",
                           "site-BH2_2.50_U_1_A.pdf", "site-BH2_2.50_U_1_A.png"}));
    // Each summary carries its sample's texts from the file.
    const PdfPages summary = PdfPages::Load((out + "/site-BH1_1.00_B_3.pdf").toStdString());
    ASSERT_EQ(summary.Pages.size(), 2u); // the ten, then the further methods
    EXPECT_NE(summary.Find(0, "Trust"), nullptr);
    EXPECT_NE(summary.Find(0, "S1"), nullptr);
    // Several samples need a folder.
    const CalcRun notFolder = RunKolvaroCalc({file, "--summary", folder.filePath("one.pdf")});
    EXPECT_EQ(notFolder.ExitCode, 2);
    EXPECT_TRUE(notFolder.Err.contains("--summary: with several samples, "))
        << notFolder.Err.toStdString();
    // One sample needs none.
    const QString single =
        Zip("single.xlsx", OneSampleXlsx({{"0", "0.1"}, {"40", "0.5"}, {"100", "2"}}));
    const CalcRun one =
        RunKolvaroCalc({single, "--report", folder.filePath("single.pdf"), "--methods", "1"});
    EXPECT_EQ(one.ExitCode, 0) << one.Err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("single.pdf")));
}

TEST_F(CliLabFiles, SampleFileOfMassesWithItsPan) {
    const QString file =
        Write("masses.csv", "Sieve (mm),Retained (g)\n4,0\n2,30\n1,40\n0.5,20\nPan,10\n");
    const CalcRun assumed = RunKolvaroCalc({file});
    EXPECT_EQ(assumed.ExitCode, 0) << assumed.Err.toStdString();
    EXPECT_TRUE(assumed.Out.startsWith(
        "File: " + file +
        "\nNote: Total mass 100 g; pan taken at 0.25 mm (half the finest sieve)\n+3\""));
    const CalcRun given = RunKolvaroCalc({file, "--pan-diameter", "0.1"});
    EXPECT_EQ(given.ExitCode, 0) << given.Err.toStdString();
    EXPECT_TRUE(given.Out.startsWith("File: " + file + "\nNote: Total mass 100 g\n"));
    EXPECT_NE(assumed.Out, given.Out); // the 0 % row moved
    const CalcRun tooLarge = RunKolvaroCalc({file, "--pan-diameter", "0.5"});
    EXPECT_EQ(tooLarge.ExitCode, 2);
    EXPECT_TRUE(tooLarge.Err.contains("pan's diameter")) << tooLarge.Err.toStdString();
    for (const char* bad : {"abc", "0", "-1", "1,5"}) {
        const CalcRun run = RunKolvaroCalc({file, "--pan-diameter", bad});
        EXPECT_EQ(run.ExitCode, 2) << bad;
        EXPECT_TRUE(run.Err.contains("is not a diameter above 0 mm")) << run.Err.toStdString();
    }
}

TEST_F(CliLabFiles, SpreadsheetOfMassesTakesThePanDiameter) {
    const QString file =
        Zip("masses.xlsx",
            OneSampleXlsx({{"4", "0"}, {"2", "30"}, {"1", "40"}, {"0.5", "20"}, {"Pan", "10"}},
                          {"Sieve (mm)", "Retained (g)"}));
    const QString head = "File: " + file + ": Lab\nNote: Total mass 100 g";
    const CalcRun assumed = RunKolvaroCalc({file});
    EXPECT_EQ(assumed.ExitCode, 0) << assumed.Err.toStdString();
    EXPECT_TRUE(assumed.Out.startsWith(head + "; pan taken at 0.25 mm (half the finest sieve)\n"))
        << assumed.Out.toStdString();
    const CalcRun given = RunKolvaroCalc({file, "--pan-diameter", "0.1"});
    EXPECT_EQ(given.ExitCode, 0) << given.Err.toStdString();
    EXPECT_TRUE(given.Out.startsWith(head + "\n+3\"")) << given.Out.toStdString();
    EXPECT_NE(given.Out.mid(head.size()), assumed.Out.mid(head.size())); // the 0 % row moved
    const CalcRun tooLarge = RunKolvaroCalc({file, "--pan-diameter", "0.5"});
    EXPECT_EQ(tooLarge.ExitCode, 2);
    EXPECT_TRUE(tooLarge.Err.contains("the pan's diameter 0.5 mm must be above 0 and below the "
                                      "finest sieve, 0.5 mm"))
        << tooLarge.Err.toStdString();
    // The summary says whether the pan's diameter was assumed.
    for (const bool pan : {false, true}) {
        const QString pdf = QString::fromStdString(Path(pan ? "given.pdf" : "assumed.pdf"));
        QStringList arguments{file, "--summary", pdf};
        if (pan)
            arguments << "--pan-diameter"
                      << "0.1";
        ASSERT_EQ(RunKolvaroCalc(arguments).ExitCode, 0);
        const PdfPages summary = PdfPages::Load(pdf.toStdString());
        ASSERT_FALSE(summary.Pages.empty());
        EXPECT_NE(summary.Find(0, "retained,"), nullptr);
        EXPECT_EQ(summary.Find(0, "assumed.") != nullptr, !pan);
        EXPECT_EQ(summary.Find(0, "given.") != nullptr, pan);
    }
}

// A lab file is read whole up to a limit of its own, far above a sample file's; beyond it,
// refused by its size. Sparse files: nothing is written to the disk.
TEST_F(CliLabFiles, LabFilesHaveALimitOfTheirOwn) {
    const auto sparse = [this](const std::string& name, std::size_t size, const std::string& text) {
        const QString path = Write(name, text);
        QFile file(path);
        EXPECT_TRUE(file.resize(static_cast<qint64>(size)));
        return path;
    };
    // Past the sample file's 1 MiB, the AGS4 reader has the file: NUL bytes are its to refuse.
    const QString twoMiB = sparse("two.ags", 2 * 1024 * 1024, TwoBoreholes);
    const CalcRun read = RunKolvaroCalc({twoMiB});
    EXPECT_EQ(read.ExitCode, 2);
    EXPECT_FALSE(read.Err.contains("larger than")) << read.Err.toStdString();
    const QString huge = sparse("huge.ags", MaxLabFileBytes + 1, TwoBoreholes);
    const CalcRun refused = RunKolvaroCalc({huge});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, "kolvaro-calc: " + huge + ": file is larger than 64 MiB\n");
    // A spreadsheet of over 1 MiB (a picture in it, say) reads as any other.
    std::string picture(2 * 1024 * 1024, '\0');
    unsigned state = 12345;
    for (char& byte : picture) {
        state = state * 1103515245u + 12345u; // bytes that do not compress
        byte = static_cast<char>(state >> 24);
    }
    Members members = TwoSampleXlsx();
    members.emplace_back("xl/media/image1.png", picture);
    const QString large = Zip("large.xlsx", members);
    EXPECT_GT(QFile(large).size(), 2 * 1024 * 1024);
    const CalcRun sheets = RunKolvaroCalc({large});
    EXPECT_EQ(sheets.Err, "");
    EXPECT_EQ(sheets.ExitCode, 0);
    // A sample file keeps its own limit.
    const QString big = sparse("big.txt", 2 * 1024 * 1024, "0 0.1\n");
    EXPECT_EQ(RunKolvaroCalc({big}).Err, "kolvaro-calc: " + big + ": file is larger than 1 MiB\n");
}

TEST(OutputNames, SafeAndUnique) {
    struct Case {
        const char* Name;
        const char* Sample;
        const char* Part;
    } cases[] = {
        {"Blanks", "BH1 1.00 B 3", "BH1_1.00_B_3"},
        {"SlashesAndRuns", "a/b\\\\c  d", "a_b_c_d"},
        {"NonAscii", "Bohrung \xc3\xa4", "Bohrung_"},
        {"OnlyDots", "..", "sample"},
        {"Empty", "", "sample"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNamePart(c.Sample), c.Part) << c.Name;

    const auto input = [](const char* file, const char* sample) {
        SampleInput in;
        in.File = file;
        in.Sample = sample;
        return in;
    };
    EXPECT_EQ(
        OutputStems({input("x/lab.xlsx", "S 1"), input("x/lab.xlsx", "S/1"),
                     input("lab.ods", "S 1"), input("plain.txt", ""), input("-", "")}),
        (std::vector<std::string>{"lab-S_1", "lab-S_1-2", "lab-S_1-3", "plain", "standard-input"}));
}

} // namespace
} // namespace Kolvaro::Testing
