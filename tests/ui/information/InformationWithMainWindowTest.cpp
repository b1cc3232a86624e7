// The information windows together with the main window's view-model: which commands and
// edits of the main window hide them.

#include "tests/ui/form/Form1Fakes.h"
#include "tests/ui/information/InformationFakes.h"
#include "ui/information/InformationWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kolvaro {
namespace {

using Id = InformationWindowId;
using Testing::EightRowSample;
using Testing::EnterRows;
using Testing::Type;

constexpr Id AllWindows[] = {Id::Background, Id::Instruct, Id::Appendix, Id::Disclaimer, Id::About};

// A main window loaded with the real information windows, on a 1024 x 768 screen.
class InformationWithMainWindow : public ::testing::Test {
protected:
    InformationWithMainWindow() {
        System.Screen = {15360, 11520};
        Form.SetHelpWindows(&Windows);
        Form.Load();
    }

    // The four Help menu entries, then the Appendix through the Instructions window.
    void OpenAllFive() {
        Form.MenuClick(MenuItem::Background);
        Form.MenuClick(MenuItem::Instruct);
        Windows.AppendixButtonClicked();
        Form.MenuClick(MenuItem::Instruct);
        Form.MenuClick(MenuItem::Disclaimer);
        Form.MenuClick(MenuItem::About);
        ASSERT_EQ(VisibleWindows(), (std::vector<std::string>{"Background", "Instruct", "Appendix",
                                                              "Disclaimer", "About"}));
    }

    std::vector<std::string> VisibleWindows() const {
        std::vector<std::string> names;
        for (Id id : AllWindows)
            if (Windows.State(id).Visible)
                names.emplace_back(InformationWindowLayout(id).Name);
        return names;
    }

    Testing::FakeWindowSystem System;
    Form1 Form{System};
    Testing::FixedScreen Screen;
    InformationWindows Windows{Screen};
};

const std::vector<std::string> OnlyAppendix = {"Appendix"};
const std::vector<std::string> AllFive = {"Background", "Instruct", "Appendix", "Disclaimer",
                                          "About"};

TEST_F(InformationWithMainWindow, StartUpCreatesTheFourHiddenOverTheMainWindow) {
    for (Id id : AllWindows) {
        SCOPED_TRACE(std::string(InformationWindowLayout(id).Name));
        const InformationWindowState& state = Windows.State(id);
        EXPECT_EQ(state.Exists, id != Id::Appendix);
        EXPECT_FALSE(state.Visible);
        if (state.Exists) {
            EXPECT_EQ(state.Left, Form.Left());
            EXPECT_EQ(state.Top, Form.Top());
            EXPECT_EQ(state.Width, Form.Width());
            EXPECT_EQ(state.Height, Form.Height());
        }
    }
}

// Both load steps centre by one rule, so on any screen, odd-sized or smaller than the window,
// each information window opens exactly over the main window.
TEST(InformationWindowsOverMainWindow, SamePlaceOnOddSizedScreens) {
    struct Case {
        const char* Name;
        TwipsSize Screen;
        int Left;
        int Top;
    };
    const Case cases[] = {
        {"1024x768 at 15 twips per pixel", {15360, 11520}, 2880, 1860},
        {"odd width and height", {15361, 11521}, 2881, 1861},
        {"odd, halves just below the window's", {10001, 7801}, 201, 1},
        {"odd and smaller than the window", {9599, 7799}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::FakeWindowSystem system;
        system.Screen = c.Screen;
        Testing::FixedScreen screen;
        screen.Size = c.Screen;
        Form1 form(system);
        InformationWindows windows(screen);
        form.SetHelpWindows(&windows);
        form.Load();
        windows.ShowAppendix(); // not created by the start-up
        EXPECT_EQ(form.Left(), c.Left);
        EXPECT_EQ(form.Top(), c.Top);
        for (Id id : AllWindows) {
            SCOPED_TRACE(std::string(InformationWindowLayout(id).Name));
            EXPECT_EQ(windows.State(id).Left, form.Left());
            EXPECT_EQ(windows.State(id).Top, form.Top());
        }
    }
}

TEST_F(InformationWithMainWindow, AllFiveOpenWhileTheMainWindowTakesInput) {
    OpenAllFive();
    Type(Form, Control::Company, "Brevant");
    EXPECT_EQ(Form.Text(Control::Company), "Brevant");
    EXPECT_EQ(VisibleWindows(), AllFive) << "Company is not a calculation input";

    Type(Form, Control::Percent(0), "0");
    EXPECT_EQ(Form.Text(Control::Percent(0)), "0");
    EXPECT_EQ(VisibleWindows(), OnlyAppendix);
}

TEST_F(InformationWithMainWindow, EveryWatchedFieldChangeHidesTheFourAndKeepsAppendix) {
    struct Case {
        const char* Name;
        ControlId Field;
    };
    const Case cases[] = {
        {"first % Finer", Control::Percent(0)},    {"last diameter", Control::Dia(20)},
        {"Porosity", Control::Porosity},           {"CompactionHazen", Control::CompactionHazen},
        {"CompactionUma", Control::CompactionUma},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenAllFive();
        Form.TextChanged(c.Field, "0.3");
        EXPECT_EQ(VisibleWindows(), OnlyAppendix);
    }
}

TEST_F(InformationWithMainWindow, ASuccessfulCalculateHidesTheFourAndKeepsAppendix) {
    EnterRows(Form, EightRowSample);
    OpenAllFive();
    Form.MenuClick(MenuItem::Calc);
    ASSERT_TRUE(System.Boxes.empty()) << System.Boxes.front().Text;
    EXPECT_NE(Form.State().ResultsVisible, 0);
    EXPECT_EQ(VisibleWindows(), OnlyAppendix);
}

TEST_F(InformationWithMainWindow, AFailedCalculateHidesNone) {
    Form.TextChanged(Control::Percent(0), "0");
    Form.TextChanged(Control::Dia(0), "0.04");
    OpenAllFive();
    Form.MenuClick(MenuItem::Calc);
    ASSERT_EQ(System.Boxes.size(), 1u) << "the run fails with its message";
    EXPECT_EQ(System.Boxes.front().Title, "ERROR");
    EXPECT_EQ(VisibleWindows(), AllFive);
}

TEST_F(InformationWithMainWindow, ClearInputsHidesTheFourOnlyWhenAnsweredYes) {
    EnterRows(Form, EightRowSample);
    OpenAllFive();
    System.Answers = {MessageBoxCode::AnswerNo};
    Form.MenuClick(MenuItem::Clear);
    EXPECT_EQ(Form.Text(Control::Percent(0)), "0");
    EXPECT_EQ(VisibleWindows(), AllFive);

    System.Answers = {MessageBoxCode::AnswerYes};
    Form.MenuClick(MenuItem::Clear);
    EXPECT_EQ(Form.Text(Control::Percent(0)), "");
    EXPECT_EQ(VisibleWindows(), OnlyAppendix);
}

TEST_F(InformationWithMainWindow, ClearInputsOnAnEmptyFormLeavesThemOpen) {
    Type(Form, Control::SampleID, "S-1");
    OpenAllFive();
    System.Answers = {MessageBoxCode::AnswerYes};
    Form.MenuClick(MenuItem::Clear);
    EXPECT_EQ(Form.Text(Control::SampleID), "");
    EXPECT_EQ(VisibleWindows(), AllFive) << "no watched field held text";
}

} // namespace
} // namespace Kolvaro
