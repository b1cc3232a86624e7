// The accessibility bus's malformed calls, and the View menu's windows on the desktop: what a
// screen reader finds in them, and their keys.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/desktop/DesktopTestFixture.h"
#include "tests/ui/desktop/ScreenWindows.h"
#include "tests/ui/desktop/Subprocess.h"

namespace Kolvaro::Testing {
namespace {

const std::string CurveCaption = "Kolvaro - Grain-Size Curve";
const std::string SummaryCaption = "Kolvaro - Summary";
const std::string AllMethodsCaption = "Kolvaro - All Methods";

const std::string InvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";

// AtSpiMalformedCalls.py's calls, each with the error that answers it.
const std::map<std::string, std::string> MalformedCalls = {
    {"Get()", InvalidArgs},
    {"Get(s)", InvalidArgs},
    {"Get(si)", InvalidArgs},
    {"Get(ii)", InvalidArgs},
    {"Get(sss)", InvalidArgs},
    {"Get(ss) unknown property", "org.freedesktop.DBus.Error.UnknownProperty"},
    {"Get(ss) a method's name", "org.freedesktop.DBus.Error.UnknownProperty"},
    {"Get(ss) unknown interface", "org.freedesktop.DBus.Error.UnknownInterface"},
    {"GetAll()", InvalidArgs},
    {"GetAll(i)", InvalidArgs},
    {"GetAll(ss)", InvalidArgs},
    {"Set()", InvalidArgs},
    {"Set(s)", InvalidArgs},
    {"Set(ss)", InvalidArgs},
    {"Set(ssi)", InvalidArgs},
    {"Set(ssv) read-only", "org.freedesktop.DBus.Error.PropertyReadOnly"},
    {"Set(ssv) wrong type", InvalidArgs},
    {"Properties.Other()", "org.freedesktop.DBus.Error.UnknownMethod"},
    {"GetChildAtIndex()", InvalidArgs},
    {"GetExtents()", InvalidArgs},
    {"DoAction(s)", InvalidArgs},
    {"GetText(i)", InvalidArgs},
    {"SetTextContents()", InvalidArgs},
};

TEST_F(DesktopTest, MalformedAccessibilityCallsGetErrorRepliesAndTheProgramGoesOn) {
    ClickControl("Company"); // the first text field, which the calls are sent to as well
    TypeText("Acme");
    const CommandResult run = RunCommand(
        {"/usr/bin/python3", KOLVARO_ATSPI_MALFORMED_CALLS, "kolvaro"}, 60, Log("atspi.log"));
    EXPECT_EQ(run.ExitCode, 0) << "see " << Log("atspi.log") << " and " << Log("kolvaro.log");
    std::map<std::string, int> refused;       // call -> objects that refused it as expected
    std::map<std::string, std::string> names; // path -> the name read after the calls
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        const std::string call = entry["call"];
        SCOPED_TRACE(entry.dump());
        if (call == "alive" || call == "Get(ss) Name") {
            ASSERT_TRUE(entry.contains("reply"));
            names[entry.value("path", "")] = entry["reply"][0];
            continue;
        }
        ASSERT_EQ(MalformedCalls.count(call), 1u);
        EXPECT_EQ(entry.value("error", "<a reply>"), MalformedCalls.at(call));
        ++refused[call];
    }
    for (const auto& [call, error] : MalformedCalls)
        EXPECT_EQ(refused[call], 2) << call << ": the application and a text field";
    EXPECT_EQ(names[""], "kolvaro") << "the program still answers";
    EXPECT_EQ(names.size(), 3u) << "and the text field gave its name after the calls";
    // The malformed SetTextContents left the field's text as it was.
    EXPECT_EQ(TextOf("Company"), "Acme");
    EXPECT_TRUE(Program->Running()) << "see " << Log("kolvaro.log");
}

// The eight-row sample, calculated, with the View menu's windows.
class ViewMenuDesktopTest : public DesktopTest {
protected:
    std::vector<std::string> ProgramArguments() const override {
        return {std::string(KOLVARO_EXAMPLES) + "/eight-row-sample.csv"};
    }
    std::string MainWindowCaption() const override {
        return "eight-row-sample.csv - " + MainCaption;
    }

    void SetUp() override {
        DesktopTest::SetUp();
        PressKeys("alt+c");
    }

    // View > Grain-Size Curve (key c) or View > Summary (s) in the main window; the window, once
    // it has the focus.
    WindowId OpenView(const char* key, const std::string& caption) {
        RunCommand({"xdotool", "windowactivate", "--sync", std::to_string(Main)});
        PressKeys("alt+v");
        PressKeys(key);
        const WindowId window = WaitForWindow(caption);
        EXPECT_TRUE(PollUntil([&] { return ActiveWindow() == window; })) << caption;
        return window;
    }

    // Presses keys and waits for the window of that caption to appear, then closes it with Esc.
    void OpensAndEscCloses(const std::vector<std::string>& keys, const std::string& caption) {
        for (const std::string& key : keys)
            PressKeys(key);
        ASSERT_NE(WaitForWindow(caption), 0u) << keys.back() << " opens " << caption;
        PressKeys("Escape");
        EXPECT_TRUE(Gone(caption)) << "Esc closes " << caption;
    }
};

TEST_F(ViewMenuDesktopTest, ScreenReadersFindAFrameWithTheChartOrThePageAndTheButtons) {
    OpenView("c", CurveCaption);
    OpenView("s", SummaryCaption);
    int exitCode = -1;
    const std::vector<nlohmann::json> tree = ScreenReader("tree", exitCode);
    ASSERT_EQ(exitCode, 0) << "see " << Log("atspi.log");
    std::map<std::string, std::vector<nlohmann::json>> children; // by parent path
    std::map<std::string, nlohmann::json> windows;               // by name
    for (const nlohmann::json& object : tree) {
        if (object["parent"].is_string())
            children[object["parent"]].push_back(object);
        if (object["name"] == CurveCaption || object["name"] == SummaryCaption)
            windows[object["name"]] = object;
    }
    const struct {
        const std::string& Caption;
        std::vector<std::string> Parts; // role: name, in reading order
    } expected[] = {
        {CurveCaption,
         {"chart: Grain-Size Curve", "label: Class limits:", "combo box: Form classes",
          "push button: Copy", "push button: Save As…"}},
        {SummaryCaption,
         {"graphic: Summary pages", "label: Second unit of K:", "radio button: m/d",
          "radio button: m/s", "radio button: ft/d", "check box: Mean over all twenty methods",
          "push button: Print", "push button: Save as PDF…"}},
    };
    for (const auto& window : expected) {
        SCOPED_TRACE(window.Caption);
        ASSERT_EQ(windows.count(window.Caption), 1u);
        EXPECT_EQ(windows[window.Caption]["role"], "frame");
        std::vector<std::string> parts;
        for (const nlohmann::json& part : children[windows[window.Caption]["path"]]) {
            parts.push_back(part["role"].get<std::string>() + ": " +
                            part["name"].get<std::string>());
            if (part["role"] != "combo box") { // its list of choices is inside it
                EXPECT_EQ(children.count(part["path"]), 0u) << "no nameless parts inside";
            }
            if (part["role"] == "chart") {
                const std::string description = part["description"];
                EXPECT_NE(description.find("d10 = 0.1261 mm"), std::string::npos) << description;
                EXPECT_NE(description.find("Uniformity U = d60 / d10 = 5.107"), std::string::npos)
                    << description;
            }
        }
        EXPECT_EQ(parts, window.Parts);
    }
}

TEST_F(ViewMenuDesktopTest, EnterPressesTheFocusedButtonAndEscClosesTheWindow) {
    OpenView("c", CurveCaption);
    OpensAndEscCloses({"Tab", "Return"}, "Save Curve As"); // from Copy to Save As…
    EXPECT_FALSE(VisibleWindows(CurveCaption).empty()) << "Esc closed only the dialog";
    PressKeys("Escape");
    EXPECT_TRUE(Gone(CurveCaption));

    OpenView("s", SummaryCaption);
    OpensAndEscCloses({"Return"}, "Save Summary as PDF");       // the first focus
    OpensAndEscCloses({"shift+Tab", "KP_Enter"}, "NO PRINTER"); // Print, with no printer
    EXPECT_FALSE(VisibleWindows(SummaryCaption).empty());
    PressKeys("Escape");
    EXPECT_TRUE(Gone(SummaryCaption));
    EXPECT_TRUE(Program->Running());
}

// View > All Methods: a frame with the named table and its button, opened with Alt+V, A and
// closed with Esc.
TEST_F(ViewMenuDesktopTest, AllMethodsIsAFrameWithItsTableAndCopy) {
    OpenView("a", AllMethodsCaption);
    int exitCode = -1;
    const std::vector<nlohmann::json> tree = ScreenReader("tree", exitCode);
    ASSERT_EQ(exitCode, 0) << "see " << Log("atspi.log");
    std::string windowPath;
    for (const nlohmann::json& object : tree)
        if (object["name"] == AllMethodsCaption) {
            EXPECT_EQ(object["role"], "frame");
            windowPath = object["path"];
        }
    ASSERT_FALSE(windowPath.empty());
    std::vector<std::string> parts;
    for (const nlohmann::json& object : tree)
        if (object["parent"].is_string() && object["parent"] == windowPath)
            parts.push_back(object["role"].get<std::string>() + ": " +
                            object["name"].get<std::string>());
    EXPECT_EQ(parts, (std::vector<std::string>{"table: All methods", "push button: Copy"}));
    PressKeys("Escape");
    EXPECT_TRUE(Gone(AllMethodsCaption));
    EXPECT_TRUE(Program->Running());
}

} // namespace
} // namespace Kolvaro::Testing
