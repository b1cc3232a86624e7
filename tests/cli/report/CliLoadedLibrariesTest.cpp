// The libraries a run of kolvaro-calc loads, as the dynamic loader reports them: printing's
// libcups and the spreadsheets' libzip (with the TLS, Kerberos and crypto libraries they
// bring) only for the runs that print or read a spreadsheet.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/cli/report/ReportProcess.h"
#include "tests/import/qt/SpreadsheetFixtures.h"

namespace Kolvaro::Testing {
namespace {

// The libraries the loader started in the run, one line each, from LD_DEBUG=libs.
QString LoadedLibraries(const QStringList& args, const QTemporaryDir& folder) {
    const QString log = folder.filePath("loader");
    const CalcRun run =
        RunKolvaroCalc(args, {}, {}, {{"LD_DEBUG", "libs"}, {"LD_DEBUG_OUTPUT", log}});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QString loaded;
    QDir dir(folder.path());
    for (const QString& name : dir.entryList({"loader.*"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.contains("calling init:"))
                loaded += QString::fromUtf8(line) + '\n';
        file.remove();
    }
    return loaded;
}

TEST(CliLoadedLibraries, PrintingAndSpreadsheetLibrariesOnlyWhenUsed) {
    QTemporaryDir folder;
    const QString sample = KOLVARO_EXAMPLES_DIR "/eight-row-sample.csv";
    const QString spreadsheet = QString::fromStdString(
        WriteZipFile(folder.filePath("lab.xlsx").toStdString(), TwoSampleXlsx()));
    struct Case {
        const char* Name;
        QStringList Args;
        bool Zip;
    } cases[] = {
        {"TextOutput", {sample}, false},
        {"Json", {"--format", "json", sample}, false},
        {"ReportPdf", {sample, "--report", folder.filePath("r.pdf"), "--methods", "all"}, false},
        {"Spreadsheet", {spreadsheet}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString loaded = LoadedLibraries(c.Args, folder);
        ASSERT_TRUE(loaded.contains("libQt6Core.so")) << "no loader log";
        EXPECT_FALSE(loaded.contains("libcups.so")) << loaded.toStdString();
        EXPECT_FALSE(loaded.contains("libgnutls.so")) << loaded.toStdString();
        EXPECT_EQ(loaded.contains("libzip.so"), c.Zip) << loaded.toStdString();
    }
}

} // namespace
} // namespace Kolvaro::Testing
