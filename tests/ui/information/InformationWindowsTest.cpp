#include "ui/information/InformationWindows.h"
#include "tests/ui/information/InformationFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Kolvaro {
namespace {

using Testing::FixedScreen;
using Testing::RecordingInformationView;
using Id = InformationWindowId;

constexpr Id AllWindows[] = {Id::Background, Id::Instruct, Id::Appendix, Id::Disclaimer, Id::About};
constexpr Id HiddenByEdits[] = {Id::Background, Id::Instruct, Id::Disclaimer, Id::About};

void ShowAll(InformationWindows& windows) {
    windows.ShowBackground();
    windows.ShowInstructions();
    windows.ShowAppendix();
    windows.ShowDisclaimer();
    windows.ShowAbout();
}

class InformationWindowsTest : public ::testing::Test {
protected:
    InformationWindowsTest() { Windows.SetView(&View); }

    FixedScreen Screen;
    InformationWindows Windows{Screen};
    RecordingInformationView View;
};

struct HelpEntryCase {
    const char* Name;
    std::function<void(InformationWindows&)> Show;
    Id Window;
};

const HelpEntryCase HelpEntries[] = {
    {"Background", [](InformationWindows& w) { w.ShowBackground(); }, Id::Background},
    {"Instructions", [](InformationWindows& w) { w.ShowInstructions(); }, Id::Instruct},
    {"Appendix", [](InformationWindows& w) { w.ShowAppendix(); }, Id::Appendix},
    {"Disclaimer", [](InformationWindows& w) { w.ShowDisclaimer(); }, Id::Disclaimer},
    {"About", [](InformationWindows& w) { w.ShowAbout(); }, Id::About},
};

TEST_F(InformationWindowsTest, EachShowOpensOnlyItsOwnWindowAtTheLoadStepPlace) {
    for (const HelpEntryCase& entry : HelpEntries) {
        SCOPED_TRACE(entry.Name);
        FixedScreen screen;
        InformationWindows windows(screen);
        entry.Show(windows);
        for (Id id : AllWindows) {
            const InformationWindowState& state = windows.State(id);
            EXPECT_EQ(state.Exists, id == entry.Window);
            EXPECT_EQ(state.Visible, id == entry.Window);
        }
        const InformationWindowState& shown = windows.State(entry.Window);
        EXPECT_EQ(shown.Left, 2880);
        EXPECT_EQ(shown.Top, 1860);
        EXPECT_EQ(shown.Width, 9600);
        EXPECT_EQ(shown.Height, 7800);
        EXPECT_EQ(shown.FocusButton, 0) << "OKButton has the focus on first opening";
        EXPECT_EQ(shown.Activations, 1);
    }
}

TEST_F(InformationWindowsTest, ChoosingAnEntryTwiceGivesOneWindowBroughtToTheFront) {
    Windows.ShowBackground();
    Windows.WindowMoved(Id::Background, 100, 200);
    Windows.ShowBackground();
    const InformationWindowState& state = Windows.State(Id::Background);
    EXPECT_TRUE(state.Visible);
    EXPECT_EQ(state.Activations, 2) << "the second choice activates it again";
    EXPECT_EQ(state.Left, 100) << "the load step does not run again";
    EXPECT_EQ(state.Top, 200);
}

TEST(InformationWindowsLoadStep, CentresOnTheWholeScreenWithoutKeepingItOnScreen) {
    struct Case {
        const char* Name;
        TwipsSize Screen;
        int Left;
        int Top;
    };
    const Case cases[] = {
        {"1024x768 at 15 twips per pixel", {15360, 11520}, 2880, 1860},
        {"exactly the window's size", {9600, 7800}, 0, 0},
        {"640x480: top above the screen", {9600, 7200}, 0, -300},
        {"800x600", {12000, 9000}, 1200, 600},
        {"odd size: halves rounded", {10001, 7801}, 201, 1},
        {"odd and smaller: rounded away from zero", {9599, 7799}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FixedScreen screen;
        screen.Size = c.Screen;
        InformationWindows windows(screen);
        windows.ShowAbout();
        EXPECT_EQ(windows.State(Id::About).Left, c.Left);
        EXPECT_EQ(windows.State(Id::About).Top, c.Top);
    }
}

TEST_F(InformationWindowsTest, AllFiveOpenTogether) {
    ShowAll(Windows);
    for (Id id : AllWindows) {
        SCOPED_TRACE(std::string(InformationWindowLayout(id).Name));
        EXPECT_TRUE(Windows.State(id).Visible);
    }
}

TEST_F(InformationWindowsTest, HideInformationWindowsHidesFourInOrderAndKeepsAppendix) {
    ShowAll(Windows);
    View.Changes.clear();
    Windows.HideInformationWindows();
    EXPECT_EQ(View.Changes,
              (std::vector<std::string>{"Background", "Instruct", "Disclaimer", "About"}));
    for (Id id : HiddenByEdits) {
        EXPECT_FALSE(Windows.State(id).Visible);
        EXPECT_TRUE(Windows.State(id).Exists) << "hidden, not discarded";
    }
    EXPECT_TRUE(Windows.State(Id::Appendix).Visible);
}

TEST_F(InformationWindowsTest, StartUpCreatesTheFourHiddenAndNotAppendix) {
    Windows.HideInformationWindows();
    for (Id id : HiddenByEdits) {
        SCOPED_TRACE(std::string(InformationWindowLayout(id).Name));
        EXPECT_TRUE(Windows.State(id).Exists);
        EXPECT_FALSE(Windows.State(id).Visible);
        EXPECT_EQ(Windows.State(id).Left, 2880);
        EXPECT_EQ(Windows.State(id).Top, 1860);
    }
    EXPECT_FALSE(Windows.State(Id::Appendix).Exists);

    View.Changes.clear();
    Windows.HideInformationWindows();
    EXPECT_TRUE(View.Changes.empty()) << "hiding hidden windows changes nothing";
}

TEST_F(InformationWindowsTest, AppendixButtonHidesInstructionsAndOpensAppendix) {
    Windows.ShowInstructions();
    Windows.ButtonFocused(Id::Instruct, 1);
    Windows.AppendixButtonClicked();
    EXPECT_FALSE(Windows.State(Id::Instruct).Visible);
    EXPECT_TRUE(Windows.State(Id::Appendix).Visible);
    EXPECT_EQ(Windows.State(Id::Appendix).Activations, 1);

    Windows.OKButtonClicked(Id::Appendix);
    EXPECT_FALSE(Windows.State(Id::Appendix).Visible);
    EXPECT_TRUE(Windows.State(Id::Appendix).Exists);
    EXPECT_FALSE(Windows.State(Id::Instruct).Visible) << "OK does not bring Instructions back";

    Windows.ShowInstructions();
    EXPECT_EQ(Windows.State(Id::Instruct).FocusButton, 1)
        << "the focus returns to the button that held it when the window was hidden";
}

TEST_F(InformationWindowsTest, OKKeepsThePlaceAndTheCloseBoxStartsAfresh) {
    Windows.ShowDisclaimer();
    Windows.WindowMoved(Id::Disclaimer, -450, 30);
    Windows.OKButtonClicked(Id::Disclaimer);
    Windows.ShowDisclaimer();
    EXPECT_EQ(Windows.State(Id::Disclaimer).Left, -450) << "reopens where it was left";
    EXPECT_EQ(Windows.State(Id::Disclaimer).Top, 30);

    Windows.WindowMoved(Id::Disclaimer, 700, 800);
    Screen.Size = {19200, 14400}; // the screen changed meanwhile
    Windows.CloseBoxClicked(Id::Disclaimer);
    EXPECT_FALSE(Windows.State(Id::Disclaimer).Exists);
    EXPECT_FALSE(Windows.State(Id::Disclaimer).Visible);
    Windows.ShowDisclaimer();
    EXPECT_EQ(Windows.State(Id::Disclaimer).Left, 4800) << "sized and centred anew";
    EXPECT_EQ(Windows.State(Id::Disclaimer).Top, 3300);
}

TEST_F(InformationWindowsTest, AfterTheCloseBoxHidingCreatesTheFourAgainButNotAppendix) {
    ShowAll(Windows);
    Windows.ButtonFocused(Id::Instruct, 1);
    for (Id id : AllWindows) {
        Windows.WindowMoved(id, 15, 15);
        Windows.CloseBoxClicked(id);
    }
    Windows.HideInformationWindows();
    for (Id id : HiddenByEdits) {
        SCOPED_TRACE(std::string(InformationWindowLayout(id).Name));
        const InformationWindowState& state = Windows.State(id);
        EXPECT_TRUE(state.Exists);
        EXPECT_FALSE(state.Visible);
        EXPECT_EQ(state.Left, 2880);
        EXPECT_EQ(state.Top, 1860);
        EXPECT_EQ(state.FocusButton, 0);
    }
    EXPECT_FALSE(Windows.State(Id::Appendix).Exists);
}

TEST_F(InformationWindowsTest, EventsForAbsentWindowsOrButtonsChangeNothing) {
    Windows.OKButtonClicked(Id::About);
    Windows.AppendixButtonClicked();
    Windows.CloseBoxClicked(Id::Background);
    Windows.WindowMoved(Id::Appendix, 1, 1);
    Windows.ShowBackground();
    View.Changes.clear();
    Windows.ButtonFocused(Id::Background, 1); // Background has only OKButton
    Windows.ButtonFocused(Id::Background, -1);
    EXPECT_TRUE(View.Changes.empty());
    EXPECT_FALSE(Windows.State(Id::About).Exists);
    EXPECT_FALSE(Windows.State(Id::Instruct).Exists);
    EXPECT_FALSE(Windows.State(Id::Appendix).Exists);
    EXPECT_EQ(Windows.State(Id::Background).FocusButton, 0);
}

} // namespace
} // namespace Kolvaro
