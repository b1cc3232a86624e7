#pragma once
// The real program on the test's desktop, started afresh for each test, and what the tests do
// with it: open windows with the keyboard, find and click controls as a screen reader sees
// them, read their texts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/desktop/DesktopSession.h"
#include "tests/ui/desktop/ScreenWindows.h"
#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {

inline const std::string MainCaption = "Kolvaro - Hydraulic Conductivity from Sieve Analysis";
// 9600 x 7800 twips at 96 dpi (15 twips a pixel), centred on the 1280 x 1024 screen.
inline const ScreenRect Centred{320, 252, 640, 520};

struct HelpEntry {
    const char* Key; // the Help menu's access key
    const char* Caption;
};
inline const HelpEntry HelpEntries[] = {
    {"b", "Kolvaro - Background"},
    {"i", "Kolvaro - Instructions"},
    {"l", "Kolvaro - License Agreement & Disclaimer"},
    {"a", "About Kolvaro"},
};
inline const char* const AppendixCaption = "Kolvaro - Appendix";

inline bool PollUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

inline bool Contains(const std::vector<std::string>& atoms, const std::string& atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

inline std::string Describe(const ScreenRect& r) {
    std::ostringstream text;
    text << r.Width << "x" << r.Height << "+" << r.Left << "+" << r.Top;
    return text.str();
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(DesktopSession::Current(), nullptr);
        std::vector<std::string> command{KOLVARO_PROGRAM};
        for (const std::string& argument : ProgramArguments())
            command.push_back(argument);
        Program = std::make_unique<ChildProcess>(command, Log("kolvaro.log"));
        const std::string caption = MainWindowCaption();
        ASSERT_TRUE(PollUntil([&] { return !VisibleWindows(caption).empty(); }, 20))
            << "the main window did not appear; see " << Log("kolvaro.log");
        Main = VisibleWindows(caption).front();
        // Framed, fitted and given the focus: the window is ready for the user.
        PollUntil([&] { return FrameRect(Main) == Centred && ActiveWindow() == Main; });
    }

    // What the program is started with (a sample file, for example).
    virtual std::vector<std::string> ProgramArguments() const { return {}; }
    // The main window's title once the program has started with them.
    virtual std::string MainWindowCaption() const { return MainCaption; }

    void TearDown() override {
        if (const char* shots = std::getenv("KOLVARO_DESKTOP_SHOTS")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            SaveScreenshot(std::string(shots) + "/" + test->name() + ".png");
        }
        if (Program->Running())
            Program->Stop();
    }

    static std::string Log(const std::string& name) {
        return DesktopSession::Current()->LogPath(name);
    }

    // Opens a Help entry with the keyboard; the window it opened.
    WindowId OpenHelp(const HelpEntry& entry) {
        PressKeys("alt+h");
        PressKeys(entry.Key);
        return WaitForWindow(entry.Caption);
    }

    WindowId WaitForWindow(const std::string& caption) {
        EXPECT_TRUE(PollUntil([&] { return !VisibleWindows(caption).empty(); })) << caption;
        const std::vector<WindowId> windows = VisibleWindows(caption);
        EXPECT_EQ(windows.size(), 1u) << caption;
        return windows.empty() ? 0 : windows.front();
    }

    static bool Gone(const std::string& caption) {
        return PollUntil([&] { return VisibleWindows(caption).empty(); });
    }

    // The accessibility client's JSON lines; its exit code in exitCode.
    std::vector<nlohmann::json> ScreenReader(const std::string& mode, int& exitCode) {
        const CommandResult read = RunCommand(
            {"/usr/bin/python3", KOLVARO_ATSPI_CLIENT, "kolvaro", mode}, 60, Log("atspi.log"));
        exitCode = read.ExitCode;
        std::vector<nlohmann::json> lines;
        std::istringstream text(read.Output);
        for (std::string line; std::getline(text, line);)
            if (!line.empty())
                lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // The screen reader's entry for the control of that accessible name.
    nlohmann::json Control(const std::string& name) {
        int exitCode = -1;
        for (const nlohmann::json& object : ScreenReader("tree", exitCode))
            if (object["name"] == name)
                return object;
        ADD_FAILURE() << "no control named " << name << " (client exit " << exitCode << ")";
        return {};
    }

    void ClickControl(const std::string& name) {
        const nlohmann::json control = Control(name);
        ASSERT_TRUE(control.contains("extents") && control["extents"].is_array()) << name;
        const auto& e = control["extents"];
        ClickAt(e[0].get<int>() + e[2].get<int>() / 2, e[1].get<int>() + e[3].get<int>() / 2);
    }

    std::string TextOf(const std::string& name) {
        const nlohmann::json control = Control(name);
        return control.is_object() && control["text"].is_string()
                   ? control["text"].get<std::string>()
                   : std::string("<none>");
    }

    std::unique_ptr<ChildProcess> Program;
    WindowId Main = 0;
};

} // namespace Kolvaro::Testing
