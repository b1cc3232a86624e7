// The window's file access on Qt: whole-or-nothing writes and the sample reader's messages.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/qt/QtSampleFiles.h"

namespace Kolvaro {
namespace {

TEST(QtSampleFiles, WritesWholeAndReadsBack) {
    QTemporaryDir folder;
    QtSampleFiles files(nullptr);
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
    QtSampleFiles files(nullptr);
    const std::string missing = folder.filePath("no-folder/a.csv").toStdString();
    EXPECT_NE(files.WriteFile(missing, "0,0.1\n"), "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    // A folder where the file should be: nothing is written, and the reason is given.
    const std::string isFolder = folder.path().toStdString();
    EXPECT_NE(files.WriteFile(isFolder, "0,0.1\n"), "");
}

} // namespace
} // namespace Kolvaro
