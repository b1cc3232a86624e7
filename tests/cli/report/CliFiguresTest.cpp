// kolvaro-calc --plot and --summary: the real executable writes the curve and the summary.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/report/FigurePlan.h"
#include "tests/cli/report/ReportProcess.h"
#include "tests/support/PdfPages.h"

namespace Kolvaro::Testing {
namespace {

QString Example(const char* name) {
    return QStringLiteral(KOLVARO_EXAMPLES_DIR "/") + name;
}

TEST(CliFigures, PlotAndSummaryOfOneSample) {
    QTemporaryDir folder;
    const QString png = folder.filePath("curve.png");
    const QString pdf = folder.filePath("summary.pdf");
    const CalcRun run = RunKolvaroCalc({Example("eight-row-sample.csv"), "--plot", png, "--summary",
                                        pdf, "--company", "Acme Drilling Ltd"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.contains("Uniformity [n] = 5.107")); // the text output as ever
    EXPECT_EQ(QImage(png).width(), 1800);
    const PdfPages summary = PdfPages::Load(pdf.toStdString());
    ASSERT_EQ(summary.Pages.size(), 2u); // the ten, then the further methods
    EXPECT_NE(summary.Find(0, "Acme"), nullptr);
    EXPECT_NE(summary.Find(0, "Geometric"), nullptr);
    EXPECT_NE(summary.Find(1, "Shepherd"), nullptr);
}

TEST(CliFigures, SeveralSamplesIntoFolders) {
    QTemporaryDir folder;
    const CalcRun run =
        RunKolvaroCalc({Example("eight-row-sample.csv"), Example("sandy-gravel.txt"), "--plot",
                        folder.path(), "--plot-format", "svg", "--summary", folder.path()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    for (const char* name :
         {"eight-row-sample.svg", "sandy-gravel.svg", "eight-row-sample.pdf", "sandy-gravel.pdf"})
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name;
}

TEST(CliFigures, UsageErrors) {
    QTemporaryDir folder;
    const QString sample = Example("eight-row-sample.csv");
    const struct {
        const char* Name;
        QStringList Args;
        QString Err;
    } rows[] = {
        {"PlotExtension",
         {sample, "--plot", folder.filePath("curve.jpg")},
         "kolvaro-calc: --plot: " + folder.filePath("curve.jpg") +
             " must end in .png, .svg or .pdf\n"},
        {"SeveralWithoutFolder",
         {sample, sample, "--summary", folder.filePath("one.pdf")},
         "kolvaro-calc: --summary: with several FILEs, " + folder.filePath("one.pdf") +
             " must be an existing folder\n"},
        {"EmptyPlotName",
         {sample, "--plot", ""},
         "kolvaro-calc: --plot needs a file or folder name\n"},
        {"EmptySummaryName",
         {sample, "--summary", "", "--company", "Acme"},
         "kolvaro-calc: --summary needs a file or folder name\n"},
        {"PlotAndSummaryInOneFile",
         {sample, "--plot", folder.filePath("s.pdf"), "--summary", folder.filePath("s.pdf")},
         "kolvaro-calc: --plot and --summary would both write " + folder.filePath("s.pdf") + "\n"},
        {"PdfCurvesAndSummariesInOneFolder",
         {sample, Example("sandy-gravel.txt"), "--plot", folder.path(), "--plot-format", "pdf",
          "--summary", folder.path()},
         "kolvaro-calc: --plot and --summary would both write " +
             folder.filePath("eight-row-sample.pdf") + "\n"},
        {"FormTextWithoutPage",
         {sample, "--plot", folder.filePath("c.png"), "--company", "Acme"},
         "kolvaro-calc: --company requires --report, --print or --summary\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CalcRun run = RunKolvaroCalc(row.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, row.Err);
        EXPECT_TRUE(run.Out.isEmpty());
    }
    const CalcRun both = RunKolvaroCalc({sample, "--report", folder.filePath("r.pdf"), "--methods",
                                         "1", "--plot", folder.filePath("c.png")});
    EXPECT_EQ(both.ExitCode, 2);
    EXPECT_TRUE(both.Err.contains("excludes")) << both.Err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A curve or summary is never written over a sample: the same file however it is named, in
// one file's place or in a folder's.
TEST(CliFigures, SampleFilesAreNeverOverwritten) {
    QTemporaryDir folder;
    const QString sample = folder.filePath("s.csv");
    ASSERT_TRUE(QFile::copy(Example("eight-row-sample.csv"), sample));
    const QString named = folder.filePath("t.pdf"); // a sample that a folder's summary would hit
    ASSERT_TRUE(QFile::copy(Example("eight-row-sample.csv"), named));
    ASSERT_TRUE(QFile::link(sample, folder.filePath("link.png")));
    const QByteArray original = [&] {
        QFile file(sample);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const struct {
        const char* Name;
        QStringList Args;
        QString Err;
    } rows[] = {
        {"SummaryOverTheSample",
         {sample, "--summary", sample},
         "--summary: " + sample + " would overwrite the sample file " + sample},
        {"PlotThroughALink",
         {sample, "--plot", folder.filePath("link.png")},
         "--plot: " + folder.filePath("link.png") + " would overwrite the sample file " + sample},
        {"SummaryIntoTheSamplesFolder",
         {sample, named, "--summary", folder.path()},
         "--summary: " + folder.filePath("t.pdf") + " would overwrite the sample file " + named},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const CalcRun run = RunKolvaroCalc(row.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, "kolvaro-calc: " + row.Err + "\n");
        EXPECT_TRUE(run.Out.isEmpty());
        for (const QString& file : {sample, named}) {
            QFile read(file);
            ASSERT_TRUE(read.open(QIODevice::ReadOnly));
            EXPECT_EQ(read.readAll(), original) << file.toStdString();
        }
    }
}

TEST(CliFigures, AFailedSampleGetsNoFiles) {
    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.txt");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("5 0.1\n100 1\n");
    }
    const QString png = folder.filePath("bad.png");
    const CalcRun run = RunKolvaroCalc({bad, "--plot", png});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "kolvaro-calc: " + bad + ": no curve, the calculation failed\n");
    EXPECT_FALSE(QFileInfo::exists(png));
}

TEST(CliFigures, AFileThatCannotBeWrittenIsNamed) {
    QTemporaryDir folder;
    const QString png = folder.filePath("none/curve.png");
    const CalcRun run = RunKolvaroCalc({Example("eight-row-sample.csv"), "--plot", png});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "kolvaro-calc: The curve could not be written to the file " + png +
                           ": No such file or directory.\n");
}

TEST(FigurePlan, PathsPerSample) {
    const FigurePaths one = PlanFigurePaths("--plot", "out.svg", {"a.csv"}, "png");
    EXPECT_EQ(one.Files, (std::vector<std::string>{"out.svg"}));
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const FigurePaths many = PlanFigurePaths("--plot", dir, {"x/a.csv", "b.txt"}, "pdf");
    EXPECT_EQ(many.Files, (std::vector<std::string>{dir + "/a.pdf", dir + "/b.pdf"}));
    const FigurePaths clash = PlanFigurePaths("--plot", dir, {"x/a.csv", "y/a.txt"}, "png");
    EXPECT_EQ(clash.Error, "--plot: two samples would both be written to " + dir + "/a.png");
}

} // namespace
} // namespace Kolvaro::Testing
