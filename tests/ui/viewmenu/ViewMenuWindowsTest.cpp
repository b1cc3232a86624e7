// The View menu of the main window and the two windows that follow the results, without Qt.

#include <gtest/gtest.h>

#include "tests/support/EightRowSample.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/viewmenu/ViewMenuWindowsModel.h"

namespace Kolvaro {
namespace {

using namespace Testing;

class RecordingResultView final : public ViewMenuWindowsView {
public:
    void ResultWindowChanged(ResultWindow window) override {
        Events.push_back(window == ResultWindow::Curve ? "curve" : "summary");
    }
    std::vector<std::string> Events;
};

struct FormWithViewMenuWindows : LoadedForm {
    ViewMenuWindowsModel Windows;
    RecordingResultView WindowsView;

    FormWithViewMenuWindows() {
        Form.SetViewMenuWindows(&Windows);
        Windows.SetView(&WindowsView);
        EnterRows(Form, EightRowSample);
    }
    const ResultWindowState& Curve() const { return Windows.State(ResultWindow::Curve); }
    const ResultWindowState& Summary() const { return Windows.State(ResultWindow::Summary); }
};

TEST(ViewMenu, EnabledExactlyWhileTheResultsAreShown) {
    FormWithViewMenuWindows f;
    EXPECT_FALSE(f.Form.MenuViewEnabled());
    f.Calculate();
    EXPECT_TRUE(f.Form.MenuViewEnabled());
    Type(f.Form, Control::Dia(0), "1");
    EXPECT_FALSE(f.Form.MenuViewEnabled());
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
    f.Form.TextChanged(Control::Dia(0), "0.04");
    f.Calculate();
    EXPECT_TRUE(f.Form.MenuViewEnabled());
    Type(f.Form, Control::Company, "Acme"); // not a calculation input
    EXPECT_TRUE(f.Form.MenuViewEnabled());
}

TEST(ViewMenu, ItemsOpenTheirWindowsOnlyWhileEnabled) {
    FormWithViewMenuWindows f;
    f.Form.MenuClick(MenuItem::Curve);
    f.Form.MenuClick(MenuItem::Summary);
    EXPECT_FALSE(f.Curve().Visible);
    EXPECT_FALSE(f.Summary().Visible);
    f.Calculate();
    f.Form.MenuClick(MenuItem::Curve);
    EXPECT_TRUE(f.Curve().Visible);
    EXPECT_FALSE(f.Summary().Visible);
    EXPECT_EQ(f.Curve().ResultsGeneration, 1);
    f.Form.MenuClick(MenuItem::Summary);
    EXPECT_TRUE(f.Summary().Visible);
    EXPECT_EQ(f.WindowsView.Events, (std::vector<std::string>{"curve", "summary"}));
}

TEST(ViewMenuWindows, FollowTheResults) {
    FormWithViewMenuWindows f;
    f.Calculate();
    f.Form.MenuClick(MenuItem::Curve);
    f.Form.MenuClick(MenuItem::Summary);

    // Calculate again: the open windows show the new results, and stay open.
    f.WindowsView.Events.clear();
    f.Calculate();
    EXPECT_TRUE(f.Curve().Visible);
    EXPECT_EQ(f.Curve().ResultsGeneration, 2);
    EXPECT_EQ(f.Summary().ResultsGeneration, 2);
    EXPECT_EQ(f.WindowsView.Events, (std::vector<std::string>{"curve", "summary"}));

    // The edits that hide the results hide both windows, as they hide the information windows.
    Type(f.Form, Control::Porosity, "3");
    EXPECT_FALSE(f.Curve().Visible);
    EXPECT_FALSE(f.Summary().Visible);
    EXPECT_FALSE(f.Form.MenuViewEnabled());

    // A failed run shows nothing; the next successful one is what the window shows next.
    f.Calculate(); // porosity 3 is not below 1
    EXPECT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_FALSE(f.Curve().Visible);
    f.Form.TextChanged(Control::Porosity, "0.3");
    f.Calculate();
    EXPECT_FALSE(f.Curve().Visible) << "a Calculate alone opens no window";
    f.Form.MenuClick(MenuItem::Curve);
    EXPECT_TRUE(f.Curve().Visible);
    EXPECT_EQ(f.Curve().ResultsGeneration, 3);
}

TEST(ViewMenuWindows, ClearInputsHidesThemAndClosingOneLeavesTheOther) {
    FormWithViewMenuWindows f;
    f.Calculate();
    f.Form.MenuClick(MenuItem::Curve);
    f.Form.MenuClick(MenuItem::Summary);
    f.Windows.Closed(ResultWindow::Summary);
    EXPECT_TRUE(f.Curve().Visible);
    EXPECT_FALSE(f.Summary().Visible);

    f.System.Answers.push_back(MessageBoxCode::AnswerYes);
    f.Form.MenuClick(MenuItem::Clear);
    EXPECT_FALSE(f.Curve().Visible);
}

TEST(RangeToolTips, EachApplicabilityCaptionSaysWhetherTheSampleFits) {
    FormWithViewMenuWindows f;
    EXPECT_EQ(f.Form.StateOf(Control::MethodApp(1)).ToolTip, "");
    f.Calculate();
    const auto& expected = Testing::EightRowRangeTexts;
    for (int i = 1; i <= MethodCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Form.StateOf(Control::MethodApp(i)).ToolTip, expected[i - 1]);
        // The caption itself stays the method's text.
        EXPECT_EQ(f.Form.Text(Control::MethodApp(i)).find("range"), std::string::npos);
    }
}

} // namespace
} // namespace Kolvaro
