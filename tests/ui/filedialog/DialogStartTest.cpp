// Where the file dialogs start and what they propose, on a real folder tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/filedialog/DialogStart.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;

class DialogStartTest : public ::testing::Test {
protected:
    DialogStartTest() {
        Root = fs::temp_directory_path() /
               ("kolvaro-dialog-start-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Root / "samples");
        fs::create_directories(Root / "last");
        fs::create_directories(Root / "home");
    }
    ~DialogStartTest() override {
        std::error_code error;
        fs::remove_all(Root, error);
    }

    std::string At(const std::string& relative) const { return (Root / relative).string(); }

    fs::path Root;
};

TEST_F(DialogStartTest, SavesBesideTheOpenSampleNamedAfterIt) {
    struct Case {
        const char* Name;
        SavedFile What;
        const char* Proposed;
    };
    const Case cases[] = {
        {"sample again", SavedFile::Sample, "BH-3 S2.txt"},
        {"report", SavedFile::ReportPdf, "BH-3 S2.pdf"},
        {"summary", SavedFile::SummaryPdf, "BH-3 S2 summary.pdf"},
        {"curve", SavedFile::Curve, "BH-3 S2 curve.png"},
        {"results of a lab file", SavedFile::Results, "BH-3 S2 results.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const DialogStart start =
            SaveStart(c.What, At("samples/BH-3 S2.txt"), At("last"), At("home"));
        EXPECT_EQ(start.Folder, At("samples"));
        EXPECT_EQ(start.FileName, c.Proposed);
    }
}

TEST_F(DialogStartTest, WithNoSampleTheLastFolderElseHome) {
    struct Case {
        const char* Name;
        std::string Sample;
        std::string LastFolder;
        std::string Folder; // where the dialog starts
    };
    const Case cases[] = {
        {"no sample, a last folder", "", At("last"), At("last")},
        {"no sample, none used yet", "", "", At("home")},
        {"no sample, the last folder gone", "", At("removed"), At("home")},
        {"the sample's folder gone", At("removed/s.csv"), At("last"), At("last")},
        {"the sample's folder first", At("samples/s.csv"), At("last"), At("samples")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(OpenStart(c.Sample, c.LastFolder, At("home")).Folder, c.Folder);
        EXPECT_EQ(OpenStart(c.Sample, c.LastFolder, At("home")).FileName, "")
            << "an Open dialog proposes no name";
        EXPECT_EQ(SaveStart(SavedFile::ReportPdf, c.Sample, c.LastFolder, At("home")).Folder,
                  c.Folder);
    }
    // Not even a home folder: the dialog's own choice.
    EXPECT_EQ(OpenStart("", "", At("no home")).Folder, "");
}

TEST_F(DialogStartTest, UntitledNamesWithNoSample) {
    struct Case {
        const char* Name;
        SavedFile What;
        const char* Proposed;
    };
    const Case cases[] = {
        {"sample", SavedFile::Sample, "sample.csv"},
        {"report", SavedFile::ReportPdf, "Kolvaro report.pdf"},
        {"summary", SavedFile::SummaryPdf, "Kolvaro summary.pdf"},
        {"curve", SavedFile::Curve, "Kolvaro curve.png"},
        {"results", SavedFile::Results, "Kolvaro results.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SaveStart(c.What, "", At("last"), At("home")).FileName, c.Proposed);
    }
}

// kolvaro FILE with a relative FILE: the folder is the working folder's.
TEST_F(DialogStartTest, RelativeSamplePathStartsInItsAbsoluteFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(Root);
    const DialogStart start = SaveStart(SavedFile::Curve, "samples/a.b.csv", "", At("home"));
    fs::current_path(before);
    EXPECT_EQ(start.Folder, At("samples"));
    EXPECT_EQ(start.FileName, "a.b curve.png") << "only the last extension goes";
}

} // namespace
} // namespace Kolvaro
