// A lab table pasted into the sieve table: column order from a header, descending sheets,
// the rows it may take, bad cells, and the single line that pastes as it always did.

#include <gtest/gtest.h>

#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

struct PasteCase {
    const char* Name;
    ControlId Field;
    std::string Clipboard;
    Rows Expected;
};

TEST(Form1TablePaste, FillsTheRowsFromTheField) {
    const Rows eight = EightRowPairs();
    const std::vector<PasteCase> cases{
        {"TabSeparatedWithHeader", Control::Percent(0), EightRowSpreadsheetText(), eight},
        {"DescendingReversedColumnsFromALabSheet", Control::Dia(0), EightRowLabSheetText(), eight},
        {"HeaderPicksTwoOfFourColumns",
         Control::Percent(0),
         "Sieve No.;Size;% Retained;Percent\n#4;4.75;0;100\n#200;0.075;12.5;0\n",
         {{"0", "0.075"}, {"100", "4.75"}}},
        {"CommasWithoutHeaderFromRowThree",
         Control::Percent(2),
         "0, 0.1\n50, 0.2\n100, 0.4",
         {{"", ""}, {"", ""}, {"0", "0.1"}, {"50", "0.2"}, {"100", "0.4"}}},
        {"BlanksAndAnEmptyCell",
         Control::Percent(0),
         "0   0.1\n\t0.15\n100  0.3\n",
         {{"0", "0.1"}, {"", "0.15"}, {"100", "0.3"}}},
        {"OneColumnWithHeadingDescending",
         Control::Percent(1),
         "% Passing\n100\n40\n0\n",
         {{"", ""}, {"0", ""}, {"40", ""}, {"100", ""}}},
        {"BlankSeparatedHeader",
         Control::Percent(0),
         "Grain Dia. (mm)   % Finer\n0.1   0\n0.2   100\n",
         {{"0", "0.1"}, {"100", "0.2"}}},
        {"OneColumnIntoDia",
         Control::Dia(0),
         "0.1\n0.2\n0.3\n",
         {{"", "0.1"}, {"", "0.2"}, {"", "0.3"}}},
        {"HeaderNamingNeitherColumnKeepsTheFormsOrder",
         Control::Percent(0),
         "a\tb\n0\t0.1\n100\t0.2\n",
         {{"0", "0.1"}, {"100", "0.2"}}},
        {"ExactlyToTheLastRow",
         Control::Percent(19),
         "90\t5\n100\t6\n",
         {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},    {"", ""},
          {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},    {"", ""},
          {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"90", "5"}, {"100", "6"}}},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedForm f;
        EXPECT_TRUE(f.Form.PasteTable(c.Field, c.Clipboard));
        EXPECT_TRUE(f.System.Boxes.empty());
        EXPECT_EQ(TableRows(f.Form), c.Expected);
    }
}

TEST(Form1TablePaste, PastedTableRunsAsTyped) {
    LoadedForm f;
    f.Form.PasteTable(Control::Percent(0), EightRowTable({.Separator = ',', .LargestFirst = true}));
    f.Calculate();
    EXPECT_TRUE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(f.Form.Text(Control::HydConduct(1)), "1.59E-02");
}

TEST(Form1TablePaste, RefusedTablesChangeNothing) {
    std::string tooMany = "% Finer\tSize\n";
    for (int i = 0; i < 20; ++i)
        tooMany += std::to_string(i * 5) + "\t" + std::to_string(i + 1) + "\n";
    // Masses listed from the coarsest sieve down: the row past the last is the second
    // coarsest sieve's, on line 3, and the 0 % row comes from the pan on line 22.
    std::string tooManyMasses = "Sieve (mm)\tRetained (g)\n";
    for (int i = 0; i < 20; ++i)
        tooManyMasses += std::to_string(20 - i) + "\t1\n";
    tooManyMasses += "Pan\t1\n";
    const std::vector<PasteCase> cases{
        {"TooManyLines", Control::Percent(2), tooMany, {}},
        {"TooManyMasses", Control::Percent(2), tooManyMasses, {}},
        {"BadCell", Control::Dia(0), "0\t0.1\n10\t0,2\n100\t0.3\n", {}},
        {"HeaderNamingOnlyColumnsLeftOut",
         Control::Percent(0),
         "Sieve No.\t% Retained\n4\t0\n200\t12\n",
         {}},
        {"ThreeCellsNoHeader", Control::Percent(0), "0 0.1 5\n100 0.2 6\n", {}},
    };
    const std::vector<std::string> messages{
        "\r\n\r\nThe pasted table does not fit: line 21 would go past row 21, the last row.",
        "\r\n\r\nThe pasted table does not fit: line 3 would go past row 21, the last row.",
        "\r\n\r\nLine 2 of the pasted table holds \"0,2\", which is not a number.",
        "\r\n\r\nLine 1 of the pasted table holds \"Sieve No.\", which is not a number.",
        "\r\n\r\nLine 1 of the pasted table has more than two cells and no header line names "
        "its columns.",
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PasteCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        LoadedForm f;
        f.Form.TextChanged(Control::Percent(5), "keep");
        EXPECT_TRUE(f.Form.PasteTable(c.Field, c.Clipboard));
        ASSERT_EQ(f.System.Boxes.size(), 1u);
        EXPECT_EQ(f.System.Boxes[0].Text, messages[i]);
        EXPECT_EQ(f.System.Boxes[0].Title, "ERROR");
        Rows unchanged(5, {"", ""});
        unchanged.emplace_back("keep", "");
        EXPECT_EQ(TableRows(f.Form), unchanged);
    }
}

TEST(Form1TablePaste, SingleLineIsAnOrdinaryPaste) {
    LoadedForm f;
    for (const char* text : {"12.5", "0\t0.04", "0,0.04\n", "0 0.04\r\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(f.Form.PasteTable(Control::Percent(0), text));
    }
    EXPECT_FALSE(f.Form.PasteTable(Control::Company, "a\nb"));
    EXPECT_FALSE(f.Form.PasteTable(Control::Porosity, "0.3\n0.4"));
    EXPECT_EQ(TableRows(f.Form), Rows());
    EXPECT_TRUE(f.System.Boxes.empty());
}

} // namespace
} // namespace Kolvaro
