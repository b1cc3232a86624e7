// The window's file access on Qt: whole-or-nothing writes and the sample reader's messages.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/FileSizeLimit.h"
#include "ui/qt/QtSampleFiles.h"

namespace Kolvaro {
namespace {

TEST(QtSampleFiles, WritesWholeAndReadsBack) {
    QTemporaryDir folder;
    QtSampleFiles files(nullptr, nullptr);
    const std::string path = folder.filePath("Probe Ü.csv").toStdString();
    EXPECT_EQ(files.WriteFile(path, "% Finer,Grain Dia. (mm)\n0,0.1\n"), "");
    EXPECT_EQ(files.ReadFile(path).Text, "% Finer,Grain Dia. (mm)\n0,0.1\n");
    EXPECT_EQ(files.WriteFile(path, "1,2\n"), "");
    EXPECT_EQ(files.ReadFile(path).Text, "1,2\n") << "the old content replaced whole";
    EXPECT_EQ(files.ReadFile(folder.filePath("none.csv").toStdString()).Error,
              "cannot open file: No such file or directory");
}

TEST(QtSampleFiles, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir folder;
    QtSampleFiles files(nullptr, nullptr);
    const std::string missing = folder.filePath("no-folder/a.csv").toStdString();
    EXPECT_NE(files.WriteFile(missing, "0,0.1\n"), "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    // A folder where the file should be: nothing is written, and the reason is given.
    const std::string isFolder = folder.path().toStdString();
    EXPECT_NE(files.WriteFile(isFolder, "0,0.1\n"), "");
}

// A write that fails part way, as on a full disk, is named and leaves the earlier file whole,
// with no temporary file beside it; the short last write is seen, not only the first ones.
TEST(QtSampleFiles, AWriteCutOffPartWayLeavesTheOldFile) {
    QTemporaryDir folder;
    QtSampleFiles files(nullptr, nullptr);
    const std::string path = folder.filePath("s.csv").toStdString();
    ASSERT_EQ(files.WriteFile(path, "0,0.1\n100,1\n"), "");
    std::string cause;
    {
        const Testing::FileSizeLimit limit(20);
        cause = files.WriteFile(path, "# Company: " + std::string(100, 'x') + "\n0,0.1\n100,1\n");
    }
    EXPECT_EQ(cause, "File too large");
    EXPECT_EQ(files.ReadFile(path).Text, "0,0.1\n100,1\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

} // namespace
} // namespace Kolvaro
