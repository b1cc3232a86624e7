// The entry form: start-up, Enter navigation, the numeric key filter and the change rule.

#include <gtest/gtest.h>

#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

TEST(Form1StartUp, SizedCentredEmptyAndResultsHidden) {
    LoadedForm f;
    EXPECT_EQ(f.Form.Width(), 9600);
    EXPECT_EQ(f.Form.Height(), 7800);
    EXPECT_EQ(f.Form.Left(), (19200 - 9600) / 2);
    EXPECT_EQ(f.Form.Top(), (14400 - 7800) / 2);
    EXPECT_EQ(f.Form.Focus(), Control::Company);
    EXPECT_EQ(f.Form.State().ResultsVisible, FlagFalse);
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
    for (ControlId id = Control::Company; id <= Control::LastField; ++id)
        EXPECT_EQ(f.Form.Text(id), "") << Control::Name(id);
    for (int m = 1; m <= 10; ++m)
        EXPECT_FALSE(f.Form.Checked(Control::PrintChk(m))) << m;
    EXPECT_TRUE(f.Form.Checked(Control::PrintLogo));
    EXPECT_EQ(f.Form.State().Methods.Method(Uma).Name, "Uma"); // SetMethodNames has run
    EXPECT_EQ(f.Help.Calls, std::vector<std::string>{"Hide"});
    EXPECT_EQ(f.View.Events.front(), "geometry");
}

TEST(Form1StartUp, CentresOnAnOddScreen) {
    FakeWindowSystem system;
    system.Screen = {10001, 7801};
    Form1 form(system);
    form.Load();
    EXPECT_EQ(form.Left(), 201); // 5000.5 - 4800, rounded
    EXPECT_EQ(form.Top(), 1);
}

struct EnterCase {
    const char* Name;
    ControlId From;
    ControlId To; // == From: the focus stays
    bool ResultsShown;
    const char* UmaFactor;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.Name;
}

class Form1EnterTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(Form1EnterTest, MovesTheFocusAndSwallowsTheEnter) {
    const EnterCase& c = GetParam();
    LoadedForm f;
    if (c.ResultsShown) {
        EnterRows(f.Form, EightRowSample);
        f.Form.TextChanged(Control::CompactionUma, c.UmaFactor);
        f.Calculate();
        ASSERT_TRUE(f.Form.MenuPrintEnabled());
    }
    f.Form.TextChanged(c.From, ""); // what a swallowed Enter must leave untouched
    f.Form.GiveFocus(c.From);
    ASSERT_EQ(f.Form.Focus(), c.From);
    EXPECT_TRUE(f.Form.KeyPress(13));
    EXPECT_EQ(Control::Name(f.Form.Focus()), Control::Name(c.To));
    EXPECT_EQ(f.System.Beeps, 0);
}

using namespace Control;
INSTANTIATE_TEST_SUITE_P(
    Moves, Form1EnterTest,
    ::testing::Values(EnterCase{"CompanyToAddress", Company, Address, false, ""},
                      EnterCase{"SampleDateToPorosity", SampleDate, Porosity, false, ""},
                      EnterCase{"CompactionHazenToUma", CompactionHazen, CompactionUma, false, ""},
                      EnterCase{"CompactionUmaToFirstPercent", CompactionUma, Percent(0), false,
                                ""},
                      EnterCase{"PercentToItsDia", Percent(0), Dia(0), false, ""},
                      EnterCase{"DiaToNextPercent", Dia(0), Percent(1), false, ""},
                      EnterCase{"Dia18ToPercent19", Dia(18), Percent(19), false, ""},
                      EnterCase{"Dia19WrapsToCompany", Dia(19), Company, false, ""},
                      EnterCase{"Percent20ToDia20", Percent(20), Dia(20), false, ""},
                      EnterCase{"Dia20StaysWhileBoxesHidden", Dia(20), Dia(20), false, ""},
                      EnterCase{"Dia20ToFirstBoxWhenShown", Dia(20), PrintChk(1), true, ""},
                      EnterCase{"BoxToNextBox", PrintChk(1), PrintChk(2), true, ""},
                      EnterCase{"Box8StaysWhenBox9Disabled", PrintChk(8), PrintChk(8), true, ""},
                      EnterCase{"Box8ToBox9WithUmaFactor", PrintChk(8), PrintChk(9), true, "600"},
                      EnterCase{"Box10ToLogo", PrintChk(10), PrintLogo, true, ""},
                      EnterCase{"LogoStaysBeforeALabel", PrintLogo, PrintLogo, true, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Form1Enter, NeverReachesTheFieldText) {
    LoadedForm f;
    Type(f.Form, Control::Percent(3), "4\r");
    EXPECT_EQ(f.Form.Text(Control::Percent(3)), "4");
    EXPECT_EQ(f.Form.Focus(), Control::Dia(3));
    Type(f.Form, Control::Company, "A\rB");
    EXPECT_EQ(f.Form.Text(Control::Company), "A");
    EXPECT_EQ(f.Form.Text(Control::Address), "B");
    EXPECT_EQ(f.System.Beeps, 0);
}

struct KeyCase {
    const char* Name;
    int Code;
    bool Passes;
};

TEST(Form1NumericKeyFilter, PassesDigitsPointBackspaceTabAndBeepsOnTheRest) {
    const KeyCase cases[] = {
        {"Zero", '0', true},      {"Nine", '9', true},     {"Point", '.', true},
        {"Backspace", 8, true},   {"Tab", 9, true},        {"Letter", 'a', false},
        {"Exponent", 'E', false}, {"Minus", '-', false},   {"Plus", '+', false},
        {"Comma", ',', false},    {"Space", ' ', false},   {"Slash", '/', false},
        {"Colon", ':', false},    {"Escape", 27, false},   {"CtrlV", 22, false},
        {"LineFeed", 10, false},  {"EAcute", 0xE9, false}, {"Euro", 0x20AC, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (ControlId field : {Control::Porosity, Control::CompactionHazen, Control::CompactionUma,
                                Control::Percent(3), Control::Dia(20)}) {
            SCOPED_TRACE(Control::Name(field));
            LoadedForm f;
            f.Form.FocusEntered(field);
            EXPECT_EQ(f.Form.KeyPress(c.Code), !c.Passes);
            EXPECT_EQ(f.System.Beeps, c.Passes ? 0 : 1);
        }
    }
}

TEST(Form1NumericKeyFilter, TypingKeepsOnlyTheAdmittedCharacters) {
    LoadedForm f;
    Type(f.Form, Control::Percent(3), "a-, 1.2.3x");
    EXPECT_EQ(f.Form.Text(Control::Percent(3)), "1.2.3");
    EXPECT_EQ(f.System.Beeps, 5);
}

TEST(Form1NumericKeyFilter, SampleFieldsTakeEveryCharacter) {
    for (ControlId field : {Control::Company, Control::Address, Control::SampleID,
                            Control::SampleInterval, Control::SampleDate}) {
        SCOPED_TRACE(Control::Name(field));
        LoadedForm f;
        Type(f.Form, field, "Müller & Co., -12/3 x");
        EXPECT_EQ(f.Form.Text(field), "Müller & Co., -12/3 x");
        EXPECT_EQ(f.System.Beeps, 0);
    }
}

TEST(Form1NumericKeyFilter, CheckBoxesTakeTheSpace) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Calculate();
    f.Form.GiveFocus(Control::PrintChk(2));
    EXPECT_FALSE(f.Form.KeyPress(' '));
    EXPECT_EQ(f.System.Beeps, 0);
}

TEST(Form1InvalidateResults, AnyCalculationInputHidesThePanelAndDisablesPrint) {
    const std::pair<ControlId, bool> cases[] = {
        {Control::Dia(0), true},          {Control::Percent(20), true},
        {Control::Dia(20), true},         {Control::Porosity, true},
        {Control::CompactionHazen, true}, {Control::CompactionUma, true},
        {Control::Company, false},        {Control::Address, false},
        {Control::SampleID, false},       {Control::SampleInterval, false},
        {Control::SampleDate, false},
    };
    for (const auto& [field, hides] : cases) {
        SCOPED_TRACE(Control::Name(field));
        LoadedForm f;
        EnterRows(f.Form, EightRowSample);
        f.Calculate();
        ASSERT_TRUE(f.Form.MenuPrintEnabled());
        f.Help.Calls.clear();
        Type(f.Form, field, "5");
        EXPECT_EQ(f.Form.MenuPrintEnabled(), !hides);
        EXPECT_EQ(f.Form.State().ResultsVisible, hides ? FlagFalse : FlagTrue);
        EXPECT_EQ(PanelControlsNotVisible(f.Form, !hides), std::vector<std::string>{});
        // The information windows go with the results.
        EXPECT_EQ(f.Help.Calls,
                  hides ? std::vector<std::string>{"Hide"} : std::vector<std::string>{});
    }
}

TEST(Form1InvalidateResults, APasteBypassesTheFilterAndIsCheckedByCalculate) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Calculate();
    f.Form.TextChanged(Control::Percent(2), "1,2e"); // pasted: no key went through the filter
    EXPECT_EQ(f.Form.Text(Control::Percent(2)), "1,2e");
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(f.System.Beeps, 0);
    f.Calculate();
    ASSERT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nThe percent in row 3 is not a number !");
    EXPECT_EQ(f.Form.Focus(), Control::Percent(2));
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
}

TEST(Form1Menu, ExitAndClosingEndTheProgram) {
    LoadedForm f;
    f.Form.MenuClick(MenuItem::Exit);
    EXPECT_EQ(f.System.Ends, 1);
    f.Form.Unload();
    EXPECT_EQ(f.System.Ends, 2);
    EXPECT_TRUE(f.System.Boxes.empty()); // nothing is asked
}

TEST(Form1Menu, HelpEntriesOpenTheirWindows) {
    LoadedForm f;
    f.Help.Calls.clear();
    for (MenuItem item :
         {MenuItem::Background, MenuItem::Instruct, MenuItem::Disclaimer, MenuItem::About})
        f.Form.MenuClick(item);
    EXPECT_EQ(f.Help.Calls,
              (std::vector<std::string>{"Background", "Instructions", "Disclaimer", "About"}));
}

TEST(Form1Menu, HelpEntriesWithoutWindowsDoNothing) {
    FakeWindowSystem system;
    Form1 form(system);
    form.Load();
    form.MenuClick(MenuItem::About);
    form.MenuClick(MenuItem::Print);
    EXPECT_TRUE(system.Boxes.empty());
}

} // namespace
} // namespace Kolvaro
