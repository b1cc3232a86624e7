// The results panel, the Calculate and Clear Inputs commands and the Print hand-over.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

TEST(Form1Calculate, EightRowSampleFillsAndShowsThePanel) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Form.GiveFocus(Control::SampleDate);
    f.Calculate();
    EXPECT_TRUE(f.System.Boxes.empty());
    EXPECT_EQ(f.Form.Text(Control::Uniformity), "5.107");
    EXPECT_EQ(f.Form.Text(Control::Plus3Percent), "0%");
    EXPECT_EQ(f.Form.Text(Control::GravelPercent), "3%");
    EXPECT_EQ(f.Form.Text(Control::SandPercent), "97%");
    EXPECT_EQ(f.Form.Text(Control::SiltPercent), "0%");
    EXPECT_EQ(f.Form.Text(Control::ClayPercent), "0%");
    EXPECT_EQ(f.Form.Text(Control::Method(1)), "Hazen");
    EXPECT_EQ(f.Form.Text(Control::HydConduct(1)), "1.59E-02");
    EXPECT_EQ(f.Form.Text(Control::EffGrainDia(1)), "0.1261");
    EXPECT_EQ(f.Form.Text(Control::HydConduct(4)), "1.64E-02"); // Beyer
    EXPECT_EQ(f.Form.Text(Control::Method(10)), "USBR");
    EXPECT_EQ(f.Form.Text(Control::HydConduct(10)), "1.14E-02");
    EXPECT_EQ(f.Form.Text(Control::EffGrainDia(10)), "0.2100"); // d20
    EXPECT_EQ(f.Form.Text(Control::MethodApp(9)), "sandy aquifers");
    EXPECT_EQ(f.Form.State().ResultsVisible, FlagTrue);
    EXPECT_TRUE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(PanelControlsNotVisible(f.Form, true), std::vector<std::string>{});
    EXPECT_EQ(f.Form.Focus(), Control::SampleDate); // the focus does not move
}

TEST(Form1Calculate, UmaShowsNotAvailableAndItsBoxIsDisabledWithoutAFactor) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Calculate();
    EXPECT_EQ(f.Form.Text(Control::HydConduct(9)), "N/A");
    EXPECT_FALSE(f.Form.Enabled(Control::PrintChk(9)));
    EXPECT_FALSE(f.Form.Checked(Control::PrintChk(9)));
    for (int m : {1, 8, 10})
        EXPECT_TRUE(f.Form.Enabled(Control::PrintChk(m))) << m;

    f.Form.TextChanged(Control::CompactionHazen, "100");
    f.Form.TextChanged(Control::CompactionUma, "600");
    EXPECT_TRUE(f.Form.Enabled(Control::PrintChk(9))); // set while the panel is hidden too
    f.Calculate();
    EXPECT_EQ(f.Form.Text(Control::HydConduct(9)), "9.55E+00");
    EXPECT_EQ(f.Form.Text(Control::HydConduct(1)), "1.59E-02");
    EXPECT_EQ(f.Form.Text(Control::EffGrainDia(1)), "0.0126"); // D10 / 10 with a Hazen factor
    EXPECT_TRUE(f.Form.Enabled(Control::PrintChk(9)));
}

TEST(Form1Calculate, UnticksEveryPrintBoxButKeepsTheLogo) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Form.TextChanged(Control::CompactionUma, "600");
    f.Calculate();
    for (int m : {1, 9, 10})
        f.Form.CheckClicked(Control::PrintChk(m), true);
    f.Form.CheckClicked(Control::PrintLogo, false);
    ASSERT_TRUE(f.Form.Checked(Control::PrintChk(9)));
    const std::string hazenK = f.Form.Text(Control::HydConduct(1));

    f.Calculate(); // unchanged inputs: the same panel again
    for (int m = 1; m <= 10; ++m)
        EXPECT_FALSE(f.Form.Checked(Control::PrintChk(m))) << m;
    EXPECT_FALSE(f.Form.Checked(Control::PrintLogo));
    EXPECT_EQ(f.Form.Text(Control::HydConduct(1)), hazenK);
    EXPECT_TRUE(f.Form.MenuPrintEnabled());
}

struct FailureCase {
    const char* Name;
    std::vector<SieveRow> Rows; // in form rows 0, 1, ...
    const char* PorosityText;
    const char* Message;
    ControlId Focus;
};

TEST(Form1Calculate, FailureShowsTheErrorBoxAndMovesTheFocus) {
    using namespace Control;
    const FailureCase cases[] = {
        {"NoSizeData", {{"", "0.1"}, {"", "0.2"}}, "", "No Size Data Entered!", SampleDate},
        {"Descending",
         {{"5", "0.1"}, {"3", "0.2"}},
         "",
         "Data must be in ascending order!",
         Percent(0)},
        {"EqualDiameters",
         {{"0", "0.1"}, {"10", "0.1"}, {"100", "0.3"}},
         "",
         "Data must be in ascending order!",
         Percent(0)},
        {"FirstNotZero",
         {{"5", "0.1"}, {"10", "0.2"}, {"100", "0.3"}},
         "",
         "The first percent must be 0 !",
         Percent(0)},
        {"FirstDiameterEmpty",
         {{"0", ""}, {"10", "0.2"}, {"100", "0.3"}},
         "",
         "The diameter for 0% must be greater than 0 !",
         Dia(0)},
        {"LastNot100",
         {{"0", "0.1"}, {"10", "0.2"}, {"90", "0.3"}},
         "",
         "The last percent must be 100 !",
         Percent(2)},
        {"PorosityOne",
         {{"0", "0.1"}, {"10", "0.2"}, {"100", "0.3"}},
         "1",
         "Porosity must be less than 1 !",
         Porosity},
        {"PorosityLonePoint",
         {{"0", "0.1"}, {"10", "0.2"}, {"100", "0.3"}},
         ".",
         "The porosity is not a number !",
         Porosity},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedForm f;
        EnterRows(f.Form, EightRowSample);
        f.Calculate();
        f.Form.CheckClicked(Control::PrintChk(3), true);
        EnterRows(f.Form, c.Rows);
        f.Form.TextChanged(Control::Porosity, c.PorosityText);
        f.Form.GiveFocus(Control::SampleDate);
        f.Calculate();
        ASSERT_EQ(f.System.Boxes.size(), 1u);
        EXPECT_EQ(f.System.Boxes[0].Text, std::string("\r\n\r\n") + c.Message);
        EXPECT_EQ(f.System.Boxes[0].Title, "ERROR");
        EXPECT_EQ(f.System.Boxes[0].Style, 48);
        EXPECT_EQ(Control::Name(f.Form.Focus()), Control::Name(c.Focus));
        EXPECT_FALSE(f.Form.MenuPrintEnabled());
        EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
        EXPECT_TRUE(f.Form.Checked(Control::PrintChk(3)));
    }
}

// Pasted texts bypass the key filter; whatever arrives, Calculate either fails with one
// message or shows a panel without a non-finite number.
TEST(Form1Calculate, PastedTextsNeverShowNonFiniteNumbers) {
    const char* pastes[] = {
        "",    ".",    "..",  "1.2.3", "-5",  "1e999", "1e-999", "nan",
        "inf", "0x10", " 7 ", "٣",     "1,5", "+2",    "00",     "999999999999999999999999",
        "5abc"};
    const ControlId fields[] = {Control::Percent(0),   Control::Dia(0),   Control::Percent(7),
                                Control::Dia(7),       Control::Porosity, Control::CompactionHazen,
                                Control::CompactionUma};
    for (ControlId field : fields) {
        for (const char* paste : pastes) {
            SCOPED_TRACE(Control::Name(field) + " <- \"" + paste + "\"");
            LoadedForm f;
            EnterRows(f.Form, EightRowSample);
            f.Form.TextChanged(field, paste);
            f.Calculate();
            if (!f.System.Boxes.empty()) {
                EXPECT_EQ(f.System.Boxes.size(), 1u);
                EXPECT_FALSE(f.Form.MenuPrintEnabled());
                continue;
            }
            EXPECT_TRUE(f.Form.MenuPrintEnabled());
            for (ControlId id = Control::FirstLabel; id <= Control::LastLabel; ++id) {
                const std::string& caption = f.Form.Text(id);
                EXPECT_EQ(caption.find("NaN"), std::string::npos) << Control::Name(id);
                EXPECT_EQ(caption.find("Infinity"), std::string::npos) << Control::Name(id);
            }
        }
    }
}

TEST(Form1ClearInputs, AnsweredNoChangesNothing) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Form.TextChanged(Control::SampleID, "B-7");
    f.Calculate();
    f.Form.GiveFocus(Control::Dia(2));
    f.System.Answers = {MessageBoxCode::AnswerNo};
    f.Form.MenuClick(MenuItem::Clear);
    ASSERT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nAre you sure you want\r\nto clear all inputs?");
    EXPECT_EQ(f.System.Boxes[0].Title, "CLEAR INPUTS?");
    EXPECT_EQ(f.System.Boxes[0].Style, 292);
    EXPECT_EQ(f.Form.State().MessageText, f.System.Boxes[0].Text);
    EXPECT_EQ(f.Form.State().MessageAnswer, "7");
    EXPECT_EQ(f.Form.Text(Control::SampleID), "B-7");
    EXPECT_EQ(f.Form.Text(Control::Dia(7)), "6.3");
    EXPECT_TRUE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(PanelControlsNotVisible(f.Form, true), std::vector<std::string>{});
    EXPECT_EQ(f.Form.Focus(), Control::Dia(2));
}

TEST(Form1ClearInputs, AnsweredYesEmptiesAllButCompanyAndAddress) {
    LoadedForm f;
    // All 21 rows filled, so that every row's emptying runs the panel's loops in between.
    std::vector<SieveRow> rows;
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> n;
        for (int i = 0; i <= 20; ++i)
            n.push_back(std::to_string(i * 5));
        return n;
    }();
    for (int i = 0; i <= 20; ++i)
        rows.push_back({numbers[static_cast<std::size_t>(i)].c_str(),
                        numbers[static_cast<std::size_t>(i + 1 <= 20 ? i + 1 : 20)].c_str()});
    rows[20].Dia = "200";
    EnterRows(f.Form, rows);
    for (ControlId id = Control::Company; id <= Control::CompactionUma; ++id)
        f.Form.TextChanged(id, "0.3");
    f.Calculate();
    ASSERT_TRUE(f.System.Boxes.empty());
    ASSERT_TRUE(f.Form.MenuPrintEnabled());
    f.Form.CheckClicked(Control::PrintChk(2), true);
    f.Form.CheckClicked(Control::PrintLogo, false);
    f.View.Events.clear();

    f.System.Answers = {MessageBoxCode::AnswerYes};
    f.Form.MenuClick(MenuItem::Clear);
    EXPECT_EQ(f.Form.State().MessageAnswer, "6");
    for (ControlId id = Control::SampleID; id <= Control::LastField; ++id)
        EXPECT_EQ(f.Form.Text(id), "") << Control::Name(id);
    EXPECT_EQ(f.Form.Text(Control::Company), "0.3");
    EXPECT_EQ(f.Form.Text(Control::Address), "0.3");
    EXPECT_EQ(f.Form.Focus(), Control::SampleID);
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
    EXPECT_TRUE(f.Form.Checked(Control::PrintChk(2)));
    EXPECT_FALSE(f.Form.Checked(Control::PrintLogo));
    // ClearInputs counts with RowIndex, the nested panel loops with LoopIndex.
    EXPECT_EQ(f.Form.State().RowIndex, 21);
    EXPECT_EQ(f.Form.State().LoopIndex, 11);

    // The first emptied calculation input, Porosity, hides the panel before the next field
    // is emptied: the change rule runs inside each setting.
    const auto& events = f.View.Events;
    const auto porosity = std::find(events.begin(), events.end(), "Porosity");
    const auto hazen = std::find(events.begin(), events.end(), "CompactionHazen");
    const auto hidden = std::find(events.begin(), events.end(), "ResultsLabel(0)");
    ASSERT_NE(hidden, events.end());
    EXPECT_LT(porosity, hidden);
    EXPECT_LT(hidden, hazen);
    EXPECT_EQ(events.back(), "focus");
}

TEST(Form1ClearInputs, EmptyWindowStillAsks) {
    LoadedForm f;
    f.Form.GiveFocus(Control::Dia(5));
    f.System.Answers = {MessageBoxCode::AnswerYes};
    f.Form.MenuClick(MenuItem::Clear);
    EXPECT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.Form.Focus(), Control::SampleID);
}

TEST(Form1Print, RunsTheCommandOnlyWhileEnabledAndHandsOverTheForm) {
    LoadedForm f;
    int prints = 0;
    ReportInput seen;
    f.Form.SetPrintCommand([&] {
        ++prints;
        seen = f.Form.MakeReportInput();
    });
    f.Form.MenuClick(MenuItem::Print);
    EXPECT_EQ(prints, 0);

    EnterRows(f.Form, EightRowSample);
    f.Form.TextChanged(Control::Company, "Acme Drilling");
    f.Form.TextChanged(Control::SampleDate, "3 May");
    f.Form.TextChanged(Control::CompactionHazen, "100");
    f.Calculate();
    f.Form.CheckClicked(Control::PrintChk(4), true);
    f.Form.CheckClicked(Control::PrintChk(9), true); // disabled without a Uma factor
    f.Form.MenuClick(MenuItem::Print);
    ASSERT_EQ(prints, 1);
    EXPECT_EQ(seen.Sample.Company, "Acme Drilling");
    EXPECT_EQ(seen.Sample.SampleDate, "3 May");
    EXPECT_EQ(seen.Sample.Input.CompactionHazen, "100");
    EXPECT_EQ(seen.Sample.Input.CompactionUma, "");
    for (int m = 1; m <= 10; ++m)
        EXPECT_EQ(seen.PrintChk[static_cast<std::size_t>(m)], m == 4) << m;
    EXPECT_TRUE(seen.PrintLogo);
}

} // namespace
} // namespace Kolvaro
