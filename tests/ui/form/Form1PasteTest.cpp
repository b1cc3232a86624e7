// A paste by any route: a single value or row through the key filter's rules, and a table
// that empties the rows below it that it does not reach, after asking.

#include <gtest/gtest.h>

#include "calc/MessageBoxCode.h"
#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

struct SingleCase {
    const char* Name;
    ControlId Field;
    std::string Clipboard;
    std::optional<std::string> Insert; // what the field inserts at its cursor
    Rows Expected;                     // the sieve rows afterwards (row 1 held "5", "0.2")
    int Beeps;
};

TEST(Form1Paste, SingleValuesAndRowsPassTheKeyFilter) {
    const Rows before{{"5", "0.2"}};
    const std::vector<SingleCase> cases{
        {"Value", Control::Percent(1), "12.5", "12.5", before, 0},
        {"ValueFromASpreadsheetCell", Control::Dia(1), "0.15\r\n", "0.15", before, 0},
        {"ValueIntoPorosity", Control::Porosity, " 0.32\n", "0.32", before, 0},
        {"RowFillsTheFieldAndItsNeighbour",
         Control::Percent(1),
         "12.5\t0.15",
         std::nullopt,
         {{"5", "0.2"}, {"12.5", "0.15"}},
         0},
        {"RowPastedIntoDiaFillsItsRow",
         Control::Dia(1),
         "12.5;0.15\n",
         std::nullopt,
         {{"5", "0.2"}, {"12.5", "0.15"}},
         0},
        {"RowWithDecimalCommas",
         Control::Percent(0),
         "12,5\t0,15",
         std::nullopt,
         {{"12.5", "0.15"}},
         0},
        {"LettersBeep", Control::Percent(0), "12.5 mm", std::nullopt, before, 1},
        {"MinusBeeps", Control::Dia(0), "-3", std::nullopt, before, 1},
        {"DecimalCommaValueBeepsRatherThanMakingARow", Control::Percent(0), "12,5", std::nullopt,
         before, 1},
        {"CommaSeparatedRow", Control::Percent(0), "12,0.15", std::nullopt, {{"12", "0.15"}}, 0},
        {"RowWithALetterBeeps", Control::Percent(0), "12\t0.1x", std::nullopt, before, 1},
        {"HeaderAloneBeeps", Control::Percent(0), "% Finer\tSize", std::nullopt, before, 1},
        {"CommaIntoPorosityBeeps", Control::Porosity, "0,32", std::nullopt, before, 1},
        {"TwoLinesIntoCompactionBeep", Control::CompactionHazen, "100\n120", std::nullopt, before,
         1},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedForm f;
        f.Form.TextChanged(Control::Percent(0), "5");
        f.Form.TextChanged(Control::Dia(0), "0.2");
        EXPECT_EQ(f.Form.Paste(c.Field, c.Clipboard), c.Insert);
        EXPECT_EQ(TableRows(f.Form), c.Expected);
        EXPECT_EQ(f.System.Beeps, c.Beeps);
        EXPECT_TRUE(f.System.Boxes.empty());
        EXPECT_EQ(f.Form.Text(Control::Porosity), "");
    }
}

TEST(Form1Paste, TheSampleBlockTakesAnyText) {
    LoadedForm f;
    EXPECT_EQ(f.Form.Paste(Control::Company, "Acme, Ltd.\t#1"), "Acme, Ltd.\t#1");
    EXPECT_EQ(f.System.Beeps, 0);
}

// Eight rows, then a table of five pasted from row 1.
struct ShortCase {
    const char* Name;
    ControlId Field;
    std::string Clipboard;
    std::vector<int> Answers;
    std::string Question; // empty: none asked
    Rows Expected;
};

TEST(Form1Paste, AShortTableClearsTheRowsBelowItAfterAsking) {
    const Rows eight = EightRowPairs();
    const std::string five = "0\t0.1\n10\t0.2\n40\t0.3\n80\t0.5\n100\t0.8\n";
    const Rows fiveRows{{"0", "0.1"}, {"10", "0.2"}, {"40", "0.3"}, {"80", "0.5"}, {"100", "0.8"}};
    Rows fiveOverEight = fiveRows;
    fiveOverEight.insert(fiveOverEight.end(), eight.begin() + 5, eight.end());
    Rows diaColumn = eight;
    for (std::size_t i = 0; i < diaColumn.size(); ++i)
        diaColumn[i].second = i < 3 ? std::to_string(i + 1) : "";
    const std::string rows6to8 =
        "\r\n\r\nClear rows 6 to 8, which the pasted table does not reach?";
    const int yes = MessageBoxCode::AnswerYes, no = MessageBoxCode::AnswerNo,
              cancel = MessageBoxCode::AnswerCancel;
    const std::vector<ShortCase> cases{
        {"Yes", Control::Percent(0), five, {yes}, rows6to8, fiveRows},
        {"NoKeepsThem", Control::Percent(0), five, {no}, rows6to8, fiveOverEight},
        {"CancelPastesNothing", Control::Percent(0), five, {cancel}, rows6to8, eight},
        {"OneRowLeft",
         Control::Percent(3),
         "60\t0.4\n70\t0.6\n80\t0.7\n100\t0.9\n",
         {yes},
         "\r\n\r\nClear row 8, which the pasted table does not reach?",
         {eight[0],
          eight[1],
          eight[2],
          {"60", "0.4"},
          {"70", "0.6"},
          {"80", "0.7"},
          {"100", "0.9"}}},
        {"AColumnClearsOnlyItsColumn",
         Control::Dia(0),
         "1\n2\n3\n",
         {yes},
         "\r\n\r\nClear rows 4 to 8, which the pasted table does not reach?",
         diaColumn},
        {"NothingBelowAsksNothing", Control::Percent(0), EightRowSpreadsheetText(), {}, "", eight},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedForm f;
        EnterRows(f.Form, EightRowSample);
        f.System.Answers.assign(c.Answers.begin(), c.Answers.end());
        EXPECT_EQ(f.Form.Paste(c.Field, c.Clipboard), std::nullopt);
        if (c.Question.empty()) {
            EXPECT_TRUE(f.System.Boxes.empty());
        } else {
            ASSERT_EQ(f.System.Boxes.size(), 1u);
            EXPECT_EQ(f.System.Boxes[0].Text, c.Question);
            EXPECT_EQ(f.System.Boxes[0].Title, "CLEAR ROWS?");
            EXPECT_EQ(f.System.Boxes[0].Style, MessageBoxCode::YesNoCancel +
                                                   MessageBoxCode::Question +
                                                   MessageBoxCode::DefaultButton3);
        }
        EXPECT_EQ(TableRows(f.Form), c.Expected);
    }
}

TEST(Form1Paste, AShortTableOverALongerOneCalculates) {
    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.System.Answers = {MessageBoxCode::AnswerYes};
    f.Form.Paste(Control::Percent(0), "0\t0.1\n10\t0.2\n40\t0.3\n80\t0.5\n100\t0.8\n");
    f.Calculate();
    EXPECT_TRUE(f.Form.MenuPrintEnabled()) << "no rows left over to break the order";
}

} // namespace
} // namespace Kolvaro
