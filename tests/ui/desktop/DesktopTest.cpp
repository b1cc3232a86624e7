// The real program on a real desktop: Xvfb with the openbox window manager, the D-Bus session
// bus and the accessibility bus, driven with the keyboard and the mouse as a user would and read
// back through the window manager's hints and through AT-SPI, as a screen reader reads it.
// Set KOLVARO_DESKTOP_SHOTS to a folder to keep screenshots of what the tests saw.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "tests/ui/desktop/DesktopSession.h"
#include "tests/ui/desktop/DesktopTestFixture.h"
#include "tests/ui/desktop/ScreenWindows.h"
#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {
namespace {

const auto* const Session = ::testing::AddGlobalTestEnvironment(new DesktopSession);

TEST_F(DesktopTest, MainWindowIsCentredAtItsOuterSizeFrameIncludedAndCannotBeResized) {
    EXPECT_EQ(Describe(FrameRect(Main)), Describe(Centred));
    const std::vector<std::string> actions = AtomNames(Main, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(Contains(actions, "_NET_WM_ACTION_MOVE"));
    EXPECT_TRUE(Contains(actions, "_NET_WM_ACTION_MINIMIZE"));
    for (const char* denied :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(Contains(actions, denied)) << denied;
    EXPECT_FALSE(Contains(AtomNames(Main, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"))
        << "the main window has a task-bar entry";

    AskToMaximize(Main);
    ResizeWindow(Main, 900, 800);
    EXPECT_EQ(Describe(FrameRect(Main)), Describe(Centred));
    EXPECT_TRUE(Program->Running());
}

// The desktop matches the window to its entry by WM_CLASS's class: the entry's StartupWMClass.
TEST_F(DesktopTest, TheWindowsClassIsTheDesktopEntrysStartupWMClass) {
    std::ifstream entry(KOLVARO_DESKTOP_ENTRY);
    std::string startupClass;
    for (std::string line; std::getline(entry, line);)
        if (line.starts_with("StartupWMClass="))
            startupClass = line.substr(line.find('=') + 1);
    ASSERT_FALSE(startupClass.empty()) << KOLVARO_DESKTOP_ENTRY << " names no StartupWMClass";

    const std::string wmClass = PropertyText(Main, "WM_CLASS");
    static const std::regex instanceAndClass(R"xx(= "([^"]*)", "([^"]*)")xx");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(wmClass, match, instanceAndClass)) << wmClass;
    EXPECT_EQ(match.str(1), "kolvaro") << "the instance: the program's name";
    EXPECT_EQ(match.str(2), startupClass);
}

TEST_F(DesktopTest, InformationWindowsOpenInPlaceWithoutTaskBarEntriesAndEnterPressesOK) {
    for (const HelpEntry& entry : HelpEntries) {
        SCOPED_TRACE(entry.Caption);
        const WindowId window = OpenHelp(entry);
        ASSERT_NE(window, 0u);
        EXPECT_TRUE(PollUntil([&] { return FrameRect(window) == Centred; }))
            << Describe(FrameRect(window));
        EXPECT_TRUE(Contains(AtomNames(window, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_TRUE(PollUntil([&] { return ActiveWindow() == window; }));
        const std::vector<std::string> actions = AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_FALSE(Contains(actions, "_NET_WM_ACTION_RESIZE"));
        EXPECT_FALSE(Contains(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));

        PressKeys("Escape");
        EXPECT_FALSE(VisibleWindows(entry.Caption).empty()) << "Esc does nothing";
        PressKeys("Return"); // on OKButton, which has the focus
        EXPECT_TRUE(Gone(entry.Caption)) << "Return presses OK";
    }

    // Reopened after OK, a window stands where it was left: framing is no move by the user.
    const WindowId background = OpenHelp(HelpEntries[0]);
    EXPECT_TRUE(PollUntil([&] { return FrameRect(background) == Centred; }));
    MoveWindow(background, 150, 120); // as the user drags it
    ASSERT_TRUE(PollUntil([&] { return !(FrameRect(background) == Centred); }));
    const ScreenRect moved = FrameRect(background);
    PressKeys("Return");
    ASSERT_TRUE(Gone(HelpEntries[0].Caption));
    const WindowId reopened = OpenHelp(HelpEntries[0]);
    EXPECT_TRUE(PollUntil([&] { return FrameRect(reopened) == moved; }))
        << Describe(FrameRect(reopened)) << " left at " << Describe(moved);
    PressKeys("Return");
    ASSERT_TRUE(Gone(HelpEntries[0].Caption));

    // Tab to the Instructions window's Appendix button, Enter: Instructions make way for the
    // Appendix, which opens in place too.
    OpenHelp(HelpEntries[1]);
    PressKeys("Tab");
    PressKeys("KP_Enter");
    EXPECT_TRUE(Gone(HelpEntries[1].Caption));
    const WindowId appendix = WaitForWindow(AppendixCaption);
    ASSERT_NE(appendix, 0u);
    EXPECT_TRUE(PollUntil([&] { return FrameRect(appendix) == Centred; }))
        << Describe(FrameRect(appendix));
    EXPECT_TRUE(Contains(AtomNames(appendix, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
    PressKeys("Return");
    EXPECT_TRUE(Gone(AppendixCaption));
}

TEST_F(DesktopTest, ClickingTheMainWindowBringsItInFrontOfAnInformationWindowAndItTakesTyping) {
    const WindowId background = OpenHelp(HelpEntries[0]);
    ASSERT_NE(background, 0u);
    EXPECT_TRUE(PollUntil([&] { return ActiveWindow() == background; }));
    MoveWindow(background, 700, 600); // as the user drags it aside

    ClickControl("% Finer, row 1");
    EXPECT_TRUE(PollUntil([&] { return ActiveWindow() == Main; }));
    const std::vector<WindowId> order = StackingOrder();
    const auto mainAt = std::find(order.begin(), order.end(), Main);
    const auto backgroundAt = std::find(order.begin(), order.end(), background);
    ASSERT_NE(mainAt, order.end());
    ASSERT_NE(backgroundAt, order.end());
    EXPECT_GT(mainAt, backgroundAt) << "the main window is in front";
    EXPECT_FALSE(VisibleWindows(HelpEntries[0].Caption).empty()) << "Background stays open";

    TypeText("25");
    EXPECT_EQ(TextOf("% Finer, row 1"), "25");
}

// Alt+F, Esc, Alt+H, Esc, Esc: typing goes on in the field that had the focus.
TEST_F(DesktopTest, TypingGoesOnAfterTheMenusAreLeftWithEsc) {
    ClickControl("Grain Dia. (mm), row 1");
    for (const char* keys : {"alt+f", "Escape", "alt+h", "Escape", "Escape"})
        PressKeys(keys);
    TypeText("37");
    EXPECT_EQ(TextOf("Grain Dia. (mm), row 1"), "37");
}

TEST_F(DesktopTest, EveryCloseBoxWorks) {
    for (const HelpEntry& entry : HelpEntries) {
        SCOPED_TRACE(entry.Caption);
        const WindowId window = OpenHelp(entry);
        ASSERT_NE(window, 0u);
        AskToClose(window);
        EXPECT_TRUE(Gone(entry.Caption));
        EXPECT_TRUE(Program->Running());
    }
    OpenHelp(HelpEntries[1]);
    PressKeys("Tab");
    PressKeys("Return");
    const WindowId appendix = WaitForWindow(AppendixCaption);
    ASSERT_NE(appendix, 0u);
    AskToClose(appendix);
    EXPECT_TRUE(Gone(AppendixCaption));

    // A window closed with its close box opens again, centred.
    const WindowId again = OpenHelp(HelpEntries[0]);
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(PollUntil([&] { return FrameRect(again) == Centred; }));

    AskToClose(Main);
    EXPECT_EQ(Program->WaitForExit(10), 0) << "closing the main window ends the program";
    EXPECT_TRUE(VisibleWindows(HelpEntries[0].Caption).empty());
}

TEST_F(DesktopTest, ScreenReadersReadEveryControlAndReadingAllPropertiesAtOnceIsSafe) {
    ClickControl("Company");
    TypeText("Acme 7");
    OpenHelp(HelpEntries[3]); // About, a second window for the reader to walk

    int exitCode = -1;
    const std::vector<nlohmann::json> tree = ScreenReader("tree", exitCode);
    ASSERT_EQ(exitCode, 0) << "see " << Log("atspi.log");
    std::set<std::string> textNames;
    std::map<std::string, std::string> names; // path -> name
    for (const nlohmann::json& object : tree) {
        names[object["path"]] = object["name"];
        if (object["role"] == "text") {
            textNames.insert(object["name"].get<std::string>());
            EXPECT_TRUE(object["text"].is_string()) << object.dump();
        }
        if (object["name"] == "Company") {
            EXPECT_EQ(object["text"], "Acme 7");
        }
    }
    std::vector<std::string> expected = {
        "Company",     "Address",           "Sample ID",          "Sample Interval",
        "Sample Date", "Measured Porosity", "Compaction (Hazen)", "Compaction (Uma)"};
    for (int row = 1; row <= 21; ++row) {
        expected.push_back("% Finer, row " + std::to_string(row));
        expected.push_back("Grain Dia. (mm), row " + std::to_string(row));
    }
    for (const std::string& name : expected)
        EXPECT_TRUE(textNames.count(name) == 1) << name;
    EXPECT_EQ(textNames.size(), expected.size());
    EXPECT_TRUE(names.size() > 150) << names.size() << " objects";
    const auto named = [&](const std::string& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const auto& entry) { return entry.second == name; });
    };
    EXPECT_TRUE(named("Sieve Analysis"));
    EXPECT_TRUE(named("OK")) << "the About window's button";
    EXPECT_TRUE(named("Kolvaro Version 1.0.0")) << "the About window's picture";

    const std::vector<nlohmann::json> all = ScreenReader("getall", exitCode);
    EXPECT_EQ(exitCode, 0) << "see " << Log("atspi.log");
    int accessibleObjects = 0;
    for (const nlohmann::json& entry : all) {
        ASSERT_TRUE(entry.contains("properties")) << entry.dump();
        if (entry["interface"] == "org.a11y.atspi.Accessible") {
            ++accessibleObjects;
            EXPECT_EQ(entry["properties"]["Name"], names[entry["path"]]) << entry.dump();
            EXPECT_TRUE(entry["properties"].contains("Parent")) << entry.dump();
        }
        if (entry["interface"] == "org.a11y.atspi.Text") {
            EXPECT_TRUE(entry["properties"].contains("CharacterCount")) << entry.dump();
        }
    }
    EXPECT_EQ(accessibleObjects, static_cast<int>(names.size()));
    EXPECT_TRUE(Program->Running()) << "see " << Log("kolvaro.log");
}

} // namespace
} // namespace Kolvaro::Testing
