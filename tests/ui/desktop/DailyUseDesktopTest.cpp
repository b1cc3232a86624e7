// A working day with the real program: New Sample and Clear Inputs with a file attached (Enter
// in the save question is Cancel), the summary following the form, paste from the context menu
// and the middle button, a short table pasted over a longer one, and Save keeping a lab file's
// comments and semicolons.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/desktop/DesktopTestFixture.h"
#include "tests/ui/desktop/ScreenWindows.h"
#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {
namespace {

const std::string SaveChangesCaption = "SAVE CHANGES?";
const std::string ClearCaption = "CLEAR INPUTS?";
const std::string ClearRowsCaption = "CLEAR ROWS?";

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program started with a sample file of its own in the session's folder.
class DailyUseDesktopTest : public DesktopTest {
protected:
    // The file's name and its text before the program starts.
    virtual std::string FileName() const { return "eight.csv"; }
    virtual std::string FileText() const {
        return ReadWhole(std::string(KOLVARO_EXAMPLES) + "/eight-row-sample.csv");
    }

    void SetUp() override {
        Path = std::filesystem::path(DesktopSession::Current()->Directory()) / FileName();
        std::ofstream(Path, std::ios::binary) << FileText();
        DesktopTest::SetUp();
    }
    void TearDown() override {
        Clipboards.clear(); // stops the clipboard owners this test started
        DesktopTest::TearDown();
        std::filesystem::remove(Path);
    }
    std::vector<std::string> ProgramArguments() const override { return {Path.string()}; }
    std::string MainWindowCaption() const override { return FileName() + " - " + MainCaption; }

    std::string Title(bool modified) const {
        return FileName() + (modified ? "*" : "") + " - " + MainCaption;
    }

    // Puts text on the clipboard or the primary selection, owned by an xclip that runs until
    // the test ends.
    void SetClipboard(const std::string& selection, const std::string& text) {
        const std::string file = Log("clip-" + selection + ".txt");
        std::ofstream(file, std::ios::binary) << text;
        Clipboards.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{"xclip", "-quiet", "-selection", selection, "-i", file},
            Log("xclip.log")));
        PollUntil([&] {
            return RunCommand({"xclip", "-o", "-selection", selection}).Output == text;
        });
    }

    void ClickControlWith(const std::string& name, int button) {
        const nlohmann::json control = Control(name);
        ASSERT_TRUE(control.contains("extents") && control["extents"].is_array()) << name;
        const auto& e = control["extents"];
        RunCommand({"xdotool", "mousemove", std::to_string(e[0].get<int>() + e[2].get<int>() / 2),
                    std::to_string(e[1].get<int>() + e[3].get<int>() / 2), "click",
                    std::to_string(button)});
        PollUntil([] { return false; }, 0.2);
    }

    std::string Percent(int row) { return TextOf("% Finer, row " + std::to_string(row)); }
    std::string Dia(int row) { return TextOf("Grain Dia. (mm), row " + std::to_string(row)); }

    std::filesystem::path Path;
    std::vector<std::unique_ptr<ChildProcess>> Clipboards;
};

TEST_F(DailyUseDesktopTest, NewSampleAsksToSaveEnterCancelsAndNoLetsTheFileGo) {
    const std::string before = ReadWhole(Path);
    ClickControl("Company");
    TypeText("Acme");
    ASSERT_TRUE(PollUntil([&] { return !VisibleWindows(Title(true)).empty(); }));

    PressKeys("ctrl+n");
    ASSERT_NE(WaitForWindow(SaveChangesCaption), 0u);
    PressKeys("Return"); // Cancel, the default
    EXPECT_TRUE(Gone(SaveChangesCaption));
    EXPECT_FALSE(VisibleWindows(Title(true)).empty()) << "the form and its file stay";
    EXPECT_EQ(TextOf("Company"), "Acme");
    EXPECT_EQ(ReadWhole(Path), before);

    PressKeys("ctrl+n");
    ASSERT_NE(WaitForWindow(SaveChangesCaption), 0u);
    PressKeys("n");
    EXPECT_TRUE(Gone(SaveChangesCaption));
    EXPECT_TRUE(PollUntil([] { return !VisibleWindows(MainCaption).empty(); }))
        << "the title names no file";
    EXPECT_EQ(TextOf("Company"), "");
    EXPECT_EQ(Percent(8), "");
    EXPECT_EQ(ReadWhole(Path), before);
}

TEST_F(DailyUseDesktopTest, ClearInputsWithAFileAsksToSaveAndThenLetsItGo) {
    ClickControl("Sample Date");
    TypeText("2024-05-17");
    PressKeys("alt+f");
    PressKeys("c");
    ASSERT_NE(WaitForWindow(ClearCaption), 0u);
    PressKeys("y");
    ASSERT_NE(WaitForWindow(SaveChangesCaption), 0u);
    PressKeys("Return"); // Cancel: nothing is cleared
    EXPECT_TRUE(Gone(SaveChangesCaption));
    EXPECT_EQ(TextOf("Sample Date"), "2024-05-17");
    EXPECT_EQ(Percent(8), "100");

    PressKeys("alt+f");
    PressKeys("c");
    ASSERT_NE(WaitForWindow(ClearCaption), 0u);
    PressKeys("y");
    ASSERT_NE(WaitForWindow(SaveChangesCaption), 0u);
    PressKeys("y");
    EXPECT_TRUE(PollUntil([] { return !VisibleWindows(MainCaption).empty(); }));
    EXPECT_EQ(TextOf("Sample Date"), "");
    EXPECT_EQ(Percent(8), "");
    EXPECT_NE(ReadWhole(Path).find("# Sample Date: 2024-05-17\n"), std::string::npos)
        << "saved before the form was cleared";
    EXPECT_NE(ReadWhole(Path).find("\n100,6.3\n"), std::string::npos);
}

// The summary window's pixels, as raw RGB bytes.
std::string WindowPixels(WindowId window) {
    return RunCommand({"import", "-window", std::to_string(window), "rgb:-"}, 20).Output;
}

TEST_F(DailyUseDesktopTest, TheSummaryFollowsTheReportTexts) {
    PressKeys("alt+c");
    PressKeys("alt+v");
    PressKeys("s");
    const WindowId summary = WaitForWindow("Kolvaro - Summary");
    ASSERT_NE(summary, 0u);
    PollUntil([] { return false; }, 1); // drawn
    const std::string first = WindowPixels(summary);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(WindowPixels(summary), first) << "a page at rest looks the same";

    RunCommand({"xdotool", "windowactivate", "--sync", std::to_string(Main)});
    ClickControl("Company");
    TypeText("Zeta Drilling");
    EXPECT_TRUE(PollUntil([&] { return WindowPixels(summary) != first; }))
        << "the page shows the new Company";
    EXPECT_FALSE(VisibleWindows("Kolvaro - Summary").empty());

    ClickControl("Measured Porosity");
    TypeText("3");
    EXPECT_TRUE(Gone("Kolvaro - Summary")) << "an edit of an input hides it";
}

TEST_F(DailyUseDesktopTest, ContextMenuAndMiddleButtonPasteAsCtrlVDoes) {
    SetClipboard("clipboard", "12.5\t0.15");
    ClickControlWith("% Finer, row 10", 3);
    PressKeys("p"); // the menu's Paste
    EXPECT_TRUE(PollUntil([&] { return Percent(10) == "12.5"; })) << Percent(10);
    EXPECT_EQ(Dia(10), "0.15") << "a row fills the field and its neighbour";

    SetClipboard("clipboard", "0,3x");
    ClickControlWith("Measured Porosity", 3);
    PressKeys("p");
    EXPECT_EQ(TextOf("Measured Porosity"), "") << "a text the keys would refuse";

    SetClipboard("primary", "7.5");
    ClickControlWith("% Finer, row 11", 2);
    EXPECT_TRUE(PollUntil([&] { return Percent(11) == "7.5"; })) << Percent(11);
    EXPECT_TRUE(Program->Running());
}

TEST_F(DailyUseDesktopTest, AShortTablePastedOverALongerOneAsksAndClearsTheRest) {
    SetClipboard("clipboard", "0\t0.04\n10\t0.1\n40\t0.3\n80\t1\n100\t4\n");
    ClickControl("% Finer, row 1");
    PressKeys("ctrl+v");
    ASSERT_NE(WaitForWindow(ClearRowsCaption), 0u);
    PressKeys("y");
    EXPECT_TRUE(Gone(ClearRowsCaption));
    EXPECT_EQ(Percent(5), "100");
    EXPECT_EQ(Dia(5), "4");
    for (int row = 6; row <= 8; ++row) {
        EXPECT_EQ(Percent(row), "") << row;
        EXPECT_EQ(Dia(row), "") << row;
    }
    PressKeys("alt+c");
    PollUntil([] { return false; }, 0.5);
    EXPECT_TRUE(VisibleWindows("ERROR").empty()) << "Calculate runs without an error";
}

// A lab's file with comments, an unknown field line and semicolons.
class LabFileDesktopTest : public DailyUseDesktopTest {
protected:
    std::string FileName() const override { return "lab-sheet.csv"; }
    std::string FileText() const override { return LabText("B-7", "0,425"); }

public:
    static std::string LabText(const std::string& id, const std::string& dia) {
        return "# Lab sheet 12, sieved 17 May\n# Driller: J. Doe\n# Sample ID: " + id +
               "\n\n% Finer;Grain Dia. (mm)\n0;0,04\n12;0,15\n# washed\n45;" + dia + "\n100;6,3\n";
    }
};

TEST_F(LabFileDesktopTest, SaveKeepsTheCommentsAndTheSemicolons) {
    ClickControl("Sample ID");
    PressKeys("ctrl+a");
    TypeText("B-8");
    ClickControl("Grain Dia. (mm), row 3");
    PressKeys("End");
    for (int i = 0; i < 5; ++i) // "0.425" (the numeric keys take no Ctrl+A)
        PressKeys("BackSpace");
    TypeText("0.43");
    ASSERT_TRUE(PollUntil([&] { return !VisibleWindows(Title(true)).empty(); }));
    PressKeys("ctrl+s");
    EXPECT_TRUE(PollUntil([&] { return !VisibleWindows(Title(false)).empty(); }));
    EXPECT_EQ(ReadWhole(Path), LabText("B-8", "0,43"));
}

} // namespace
} // namespace Kolvaro::Testing
