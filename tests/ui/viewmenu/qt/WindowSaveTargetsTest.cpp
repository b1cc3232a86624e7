// Where the window's saves may go, through the window's own save code: Save Sample As, Save
// Report as PDF, the curve window's Save As and the summary window's Save as PDF all write
// with the one writer, so each kind of target gives each of them the same outcome. Device
// nodes and FIFOs are made in a scratch folder; the system's own devices are never a target.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "report/qt/ReportPdfCommand.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/qt/QtSampleFiles.h"
#include "ui/viewmenu/qt/CurveWindow.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "ui/viewmenu/qt/SummaryWindow.h"
#include "wholefile/qt/FilePath.h"

namespace Kolvaro {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The window's file access (QtSampleFiles), with the dialogs answered by the test.
class ChosenFiles final : public SampleFiles {
public:
    std::string ChooseSampleToOpen() override { return Chosen; }
    std::string ChooseSampleToSave(const std::string&) override { return Chosen; }
    std::string ChooseReportPdf(const std::string&) override { return Chosen; }
    SampleText ReadFile(const std::string& path) override { return Files.ReadFile(path); }
    std::string WriteFile(const std::string& path, const std::string& text) override {
        return Files.WriteFile(path, text);
    }

    std::string Chosen; // bytes
    QtSampleFiles Files{nullptr, nullptr};
};

enum class Output { Sample, Report, Curve, Summary };

struct OutputKind {
    Output Of;
    const char* Name; // in messages
    const char* Magic;
    const char* Extension;
};

const OutputKind Outputs[] = {
    {Output::Sample, "sample", "# Kolvaro sample\n% Finer,Grain Dia. (mm)\n", ".csv"},
    {Output::Report, "report", "%PDF-", ".pdf"},
    {Output::Curve, "curve", "\x89PNG", ".png"},
    {Output::Summary, "summary", "%PDF-", ".pdf"},
};

enum class Kind { Existing, New, NullNode, FullNode, Fifo, MissingFolder, SizeLimit, NonUtf8 };

const struct {
    const char* Name;
    Kind Target;
    const char* Cause; // empty when written
} Cases[] = {
    {"ReplacesARegularFile", Kind::Existing, ""},
    {"WritesANewFile", Kind::New, ""},
    {"WritesADeviceAndKeepsIt", Kind::NullNode, ""},
    {"AFullDeviceSaysSoAndStays", Kind::FullNode, "No space left on device"},
    {"WritesAFifoToItsReader", Kind::Fifo, ""},
    {"AMissingFolder", Kind::MissingFolder, "No such file or directory"},
    {"AFileSizeLimit", Kind::SizeLimit, "File too large"},
    {"ANameThatIsNotUtf8", Kind::NonUtf8, ""},
};

class WindowSaveTargets : public ::testing::Test {
protected:
    WindowSaveTargets()
        : Windows(
              Form, [this](QWidget*, SavedFile) { return QtFileName(Files.Chosen); },
              PrintDevices{[] { return std::optional<PrinterQueue>(); }, {}}) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.SetSampleFiles(&Files);
        Form.SetReportPdfCommand([this](const std::string& path) {
            SaveReportAsPdf(path, Form.MakeReportInput(), Form.State(), Form);
        });
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.MenuClick(MenuItem::Calc);
        Form.CheckClicked(Control::PrintChk(1), true);
    }

    // Saves output to target as the window's command does; the boxes it showed.
    void Save(Output output, const fs::path& target) {
        Files.Chosen = target.string();
        switch (output) {
        case Output::Sample:
            Form.MenuClick(MenuItem::SaveSampleAs);
            break;
        case Output::Report:
            Form.MenuClick(MenuItem::SaveReportPdf);
            break;
        case Output::Curve:
            Form.MenuClick(MenuItem::Curve);
            Windows.Curve()->SavePictureAs();
            break;
        case Output::Summary:
            Form.MenuClick(MenuItem::Summary);
            Windows.Summary()->SaveAsPdf();
            break;
        }
    }

    FakeWindowSystem System;
    Form1 Form{System};
    ChosenFiles Files;
    QtViewMenuWindows Windows;
};

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(WindowSaveTargets, EverySaveOnEveryKindOfTarget) {
    for (const OutputKind& output : Outputs) {
        for (const auto& c : Cases) {
            // A QString holds no name that is not UTF-8: only the form's own paths (the
            // sample's, the report's) carry one, from the command line or an opened file.
            if (c.Target == Kind::NonUtf8 &&
                (output.Of == Output::Curve || output.Of == Output::Summary))
                continue;
            SCOPED_TRACE(std::string(output.Name) + " " + c.Name);
            QTemporaryDir scratch;
            const fs::path folder = scratch.path().toStdString();
            fs::path target = folder / (std::string("out") + output.Extension);
            std::optional<std::thread> reader;
            std::string received;
            switch (c.Target) {
            case Kind::Existing:
                WriteFile(target, "the previous file");
                ::chmod(target.c_str(), 0640);
                break;
            case Kind::New:
            case Kind::SizeLimit:
                break;
            case Kind::NullNode:
                ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
                break;
            case Kind::FullNode:
                ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
                reader.emplace([&received, target] { received = ReadFile(target); });
                break;
            case Kind::MissingFolder:
                target = folder / "none" / target.filename();
                break;
            case Kind::NonUtf8:
                target = folder / (std::string("\xff") + output.Extension);
                // What the name would become through a lossy conversion: must stay untouched.
                WriteFile(folder / (std::string("\xef\xbf\xbd") + output.Extension), "kept");
                break;
            }
            const std::vector<std::string> before = Entries(folder);
            System.Boxes.clear();
            {
                std::optional<FileSizeLimit> limit;
                if (c.Target == Kind::SizeLimit)
                    limit.emplace(output.Of == Output::Sample ? 16 : 4096);
                Save(output.Of, target);
            }
            if (reader)
                reader->join();
            const std::string cause = c.Cause;
            if (cause.empty()) {
                EXPECT_TRUE(System.Boxes.empty())
                    << (System.Boxes.empty() ? "" : System.Boxes[0].Text);
            } else {
                ASSERT_EQ(System.Boxes.size(), 1u);
                EXPECT_EQ(System.Boxes[0].Text, "\r\n\r\nThe " + std::string(output.Name) +
                                                    " could not be written to the file " +
                                                    target.string() + ": " + cause + ".");
            }
            struct stat status {};
            const bool exists = ::lstat(target.c_str(), &status) == 0;
            switch (c.Target) {
            case Kind::Existing:
            case Kind::New:
            case Kind::NonUtf8:
                ASSERT_TRUE(exists && S_ISREG(status.st_mode));
                EXPECT_EQ(ReadFile(target).rfind(output.Magic, 0), 0u);
                if (c.Target == Kind::Existing) {
                    EXPECT_EQ(status.st_mode & 07777, 0640u) << "a replaced file keeps its mode";
                }
                if (c.Target == Kind::NonUtf8) {
                    EXPECT_EQ(ReadFile(folder / (std::string("\xef\xbf\xbd") + output.Extension)),
                              "kept");
                }
                break;
            case Kind::NullNode:
            case Kind::FullNode:
                ASSERT_TRUE(exists);
                EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is not replaced";
                break;
            case Kind::Fifo:
                ASSERT_TRUE(exists);
                EXPECT_TRUE(S_ISFIFO(status.st_mode));
                EXPECT_EQ(received.rfind(output.Magic, 0), 0u) << "the reader gets the file";
                break;
            case Kind::MissingFolder:
            case Kind::SizeLimit:
                EXPECT_FALSE(exists);
                break;
            }
            if (c.Target != Kind::New && c.Target != Kind::NonUtf8) {
                EXPECT_EQ(Entries(folder), before) << "no partial or temporary file left";
            }
        }
    }
}

// The report, the curve and the summary never replace the open sample, however its name is
// spelled; the sample's own Save writes it, through a name that is not UTF-8 too.
TEST_F(WindowSaveTargets, TheOpenSampleIsNeverAnOutput) {
    QTemporaryDir scratch;
    const fs::path folder = scratch.path().toStdString();
    fs::create_directory(folder / "sub");
    const fs::path sample = folder / "s\xe9.csv";
    Files.Chosen = sample.string();
    Form.MenuClick(MenuItem::SaveSampleAs);
    ASSERT_TRUE(System.Boxes.empty());
    const std::string saved = ReadFile(sample);
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(Form.OpenSampleFile(sample.string()));
    Form.MenuClick(MenuItem::Calc);
    Form.CheckClicked(Control::PrintChk(1), true);

    for (const OutputKind& output : Outputs) {
        if (output.Of == Output::Sample)
            continue;
        // A dialog's name is a QString, which cannot spell s\xe9: the link can.
        const fs::path link = folder / "sub" / (std::string("link-") + output.Name + ".csv");
        fs::create_symlink(sample, link);
        for (const fs::path& spelling : {folder / "sub" / ".." / sample.filename(), link}) {
            if (output.Of != Output::Report && spelling != link)
                continue;
            SCOPED_TRACE(std::string(output.Name) + " " + spelling.string());
            System.Boxes.clear();
            Save(output.Of, spelling);
            ASSERT_EQ(System.Boxes.size(), 1u);
            EXPECT_EQ(System.Boxes[0].Text, "\r\n\r\nThe " + std::string(output.Name) +
                                                " would overwrite the sample file " +
                                                sample.string() + ".");
            EXPECT_EQ(ReadFile(sample), saved);
        }
    }

    // Save Sample writes the sample's own file, byte for byte its name.
    Form.TextChanged(Control::Company, "Changed Ltd");
    System.Boxes.clear();
    Form.MenuClick(MenuItem::SaveSample);
    EXPECT_TRUE(System.Boxes.empty());
    EXPECT_NE(ReadFile(sample).find("Changed Ltd"), std::string::npos);
    EXPECT_FALSE(Form.Modified());
}

// Opening never waits on a FIFO or a device.
TEST_F(WindowSaveTargets, OnlyRegularFilesOpen) {
    QTemporaryDir scratch;
    const fs::path fifo = fs::path(scratch.path().toStdString()) / "p.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Form.OpenSampleFile(fifo.string()));
    ASSERT_EQ(System.Boxes.size(), 1u);
    EXPECT_EQ(System.Boxes[0].Text, "\r\n\r\nThe file " + fifo.string() +
                                        " cannot be read as a sample:\r\ncannot read file: it is "
                                        "a FIFO, not a regular file");
}

} // namespace
} // namespace Kolvaro
