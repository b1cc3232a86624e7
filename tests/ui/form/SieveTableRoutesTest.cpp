// The one sieve-table reader, through both of its routes: File > Open of a sample file and
// Ctrl+V of a table into the form. Each text is entered alike by both, or refused with the
// line named in each route's words.

#include <utility>

#include <gtest/gtest.h>

#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const std::string FilePath = "/lab/table.csv";

struct OpenedForm : LoadedForm {
    FakeSampleFiles Files;
    explicit OpenedForm(const std::string& text) {
        Form.SetSampleFiles(&Files);
        Files.Files[FilePath] = text;
        Form.OpenSampleFile(FilePath);
    }
};

struct PastedForm : LoadedForm {
    explicit PastedForm(const std::string& text) {
        EXPECT_TRUE(Form.PasteTable(Control::Percent(0), text));
    }
};

const Rows EightRows = EightRowPairs();

const std::string CommaNote = " has a decimal comma (read as one only where every line is "
                              "separated by semicolons, or every one by tabs, and no number "
                              "has a decimal point)";

struct TableCase {
    TableCase(const char* name, std::string text, Rows entered, std::string fileProblem = {},
              std::string pasteProblem = {})
        : Name(name), Text(std::move(text)), Entered(std::move(entered)),
          FileProblem(std::move(fileProblem)), PasteProblem(std::move(pasteProblem)) {}
    const char* Name;
    std::string Text;
    Rows Entered;             // what a route that takes the table enters from row 1
    std::string FileProblem;  // empty: Open enters Entered
    std::string PasteProblem; // empty: the paste enters Entered
};

const std::vector<TableCase>& Cases() {
    static const std::vector<TableCase> cases{
        // Header forms: the captions pick the columns, in any order and among others.
        {"SieveMmPassingLargestFirst",
         EightRowTable({.Separator = ',',
                        .Header = "Sieve (mm),% Passing",
                        .DiaFirst = true,
                        .LargestFirst = true}),
         EightRows},
        {"OpeningMmFinerSemicolons",
         "Opening (mm);% Finer\n0.04;0\n6.3;100\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"PercentAndDiameterTabs",
         "Percent\tDiameter\n0\t0.04\n100\t6.3\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"SizeMmPassingBlanks",
         "Size (mm)    Passing\n0.04    0\n6.3    100\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"DiaFinerQuotedCells",
         "\"Dia\",\"% Finer\"\n\"0.04\",\"0\"\n\"6.3\",\"100\"\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"GrainSizeCumulativePassing",
         "Grain size (mm)\tCum. % passing\n0.04\t0\n6.3\t100\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"BlankHeaderRetainedBesidePassing",
         "Sieve(mm) %Retained %Passing\n6.3 0 100\n2 8 92\n0.04 4 0\n",
         {{"0", "0.04"}, {"92", "2"}, {"100", "6.3"}}},
        {"BlankHeaderSieveNumberBeforeOpening",
         "Sieve No. Opening(mm) %Passing\n4 4.75 100\n10 2 60\n200 0.075 0\n",
         {{"0", "0.075"}, {"60", "2"}, {"100", "4.75"}}},
        {"FourColumnsTwoTaken",
         "Sieve No.;Size (mm);% Retained;% Passing\n4;4.75;0;100\n"
         "200;0.075;12.5;0\n",
         {{"0", "0.075"}, {"100", "4.75"}}},
        {"HeaderNamingOneOfTwo", "% Finer,d\n0,0.04\n100,6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"HeaderNamingNeitherKeepsTheFormsOrder",
         "a b\n0 0.04\n100 6.3\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"OneColumnHeadedDiameter", "Diameter (mm)\n0.04\n6.3\n", {{"", "0.04"}, {"", "6.3"}}},
        {"HeaderNamingOnlyRetained",
         "% Retained\n5\n10\n",
         {},
         "line 1: the header names no % Finer column",
         "Line 1 of the pasted table holds \"% Retained\", which is not a number."},
        {"SieveNumbersAreNoDiameters",
         "Sieve No.,% Passing\n4,100\n200,0\n",
         {},
         "line 1: the header names no Grain Dia. (mm) column",
         "Line 1 of the pasted table holds \"Sieve No.\", which is not a number."},
        {"ThreeCaptionsWithoutPercent",
         "Size (mm),Mass (g),Note\n0.04,5,x\n",
         {},
         "line 1: the header names no % Finer column",
         "Line 1 of the pasted table holds \"Size (mm)\", which is not a number."},
        {"RowWiderThanItsHeader",
         "% Finer,Grain Dia. (mm)\n0,0.04\n100,6.3,7\n",
         {},
         "line 3: more than two fields (expected % Finer and Grain Dia. (mm))",
         "Line 3 of the pasted table has more cells than its header line."},
        {"RowWiderThanFourCaptions",
         "Sieve No.;Size (mm);% Retained;% Passing\n4;4.75;0;100;9\n200;0.075;12.5;0\n",
         {},
         "line 2: more fields than the header names",
         "Line 2 of the pasted table has more cells than its header line."},
        {"RowWiderThanItsOneCaption",
         "% Finer;\n0;0.04\n",
         {},
         "line 2: more fields than the header names",
         "Line 2 of the pasted table has more cells than its header line."},
        {"ThreeCellsWithoutHeader",
         "0 0.04\n100 6.3 7\n",
         {},
         "line 2: more than two fields (expected % Finer and Grain Dia. (mm))",
         "Line 2 of the pasted table has more than two cells and no header line names its "
         "columns."},

        // Order: a table listed from the largest sieve down is entered from 0 % up.
        {"LargestFirstWithoutHeader",
         "100 6.3\n45 0.425\n0 0.04\n",
         {{"0", "0.04"}, {"45", "0.425"}, {"100", "6.3"}}},
        {"DiametersDecideWithOnePercent",
         "100,6.3\n,2\n,0.04\n",
         {{"", "0.04"}, {"", "2"}, {"100", "6.3"}}},

        // Separators and blank lines.
        {"SpreadsheetEmptyCell",
         "% Finer\tGrain Dia. (mm)\r\n0\t0.04\r\n\t0.1\r\n100\t6.3\r\n",
         {{"0", "0.04"}, {"", "0.1"}, {"100", "6.3"}}},
        {"SpreadsheetEmptyMiddleCell",
         "Sieve No.\tOpening (mm)\t% Passing\n4\t\t100\n"
         "200\t0.075\t0\n",
         {{"0", "0.075"}, {"100", ""}}},
        {"TabsAligningColumnsWithoutHeader",
         "0\t\t0.04\n100\t6.3\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"CommasPaddedWithTabs", "0,\t0.04\n100 ,\t6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},
        {"BlankLinesSkipped", "0,0.04\n\n \t \n100,6.3\n", {{"0", "0.04"}, {"100", "6.3"}}},

        // Decimal commas: read in an all-semicolon or all-tab table without decimal points...
        {"SemicolonTableWithDecimalCommas",
         "Sieve (mm);% Passing\n1;0\n2;10,5\n4;35,2\n8;60,8\n16;100\n",
         {{"0", "1"}, {"10.5", "2"}, {"35.2", "4"}, {"60.8", "8"}, {"100", "16"}}},
        {"TabTableWithDecimalCommas",
         "% Finer\tGrain Dia. (mm)\n0\t0,04\n100\t6,3\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        {"QuotedDecimalCommasInSemicolonTable",
         "\"0\";\"0,04\"\n\"100\";\"6,3\"\n",
         {{"0", "0.04"}, {"100", "6.3"}}},
        // ... and refused, quoted or not, everywhere else.
        {"QuotedDecimalCommaInCommaTable",
         "% Finer,Grain Dia. (mm)\n0,0.04\n50,\"2,5\"\n100,6.3\n",
         {},
         "line 3: \"2,5\"" + CommaNote,
         "Line 3 of the pasted table holds \"2,5\", which is not a number."},
        {"DecimalCommaAmongPoints",
         "Sieve (mm);% Passing\n1;0\n2;10,5\n4.75;35\n",
         {},
         "line 3: \"10,5\"" + CommaNote,
         "Line 3 of the pasted table holds \"10,5\", which is not a number."},
        {"DecimalCommaInTabTableWithPoints",
         "0\t0.04\n50\t2,5\n100\t6.3\n",
         {},
         "line 2: \"2,5\"" + CommaNote,
         "Line 2 of the pasted table holds \"2,5\", which is not a number."},
        {"SemicolonAndTabLinesMixed",
         "0;0,04\n100\t6,3\n",
         {},
         "line 1: \"0,04\"" + CommaNote,
         "Line 1 of the pasted table holds \"0,04\", which is not a number."},
        {"CommaInATextCell",
         "% Passing;Sieve (mm);Note\n0;0,04;a,b\n100;6,3;\n",
         {},
         "line 2: \"0,04\"" + CommaNote,
         "Line 2 of the pasted table holds \"0,04\", which is not a number."},

        // A cell that is no number: the file keeps it for Calculate to name, paste refuses.
        {"CellThatIsNoNumber",
         "% Finer,Grain Dia. (mm)\n0,0.04\n50,abc\n100,6.3\n",
         {{"0", "0.04"}, {"50", "abc"}, {"100", "6.3"}},
         "",
         "Line 3 of the pasted table holds \"abc\", which is not a number."},
    };
    return cases;
}

TEST(SieveTableRoutes, OpenAndPasteReadTheTableAlike) {
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        {
            SCOPED_TRACE("Open");
            const OpenedForm f(c.Text);
            if (c.FileProblem.empty()) {
                EXPECT_TRUE(f.System.Boxes.empty());
                EXPECT_EQ(TableRows(f.Form), c.Entered);
            } else {
                ASSERT_EQ(f.System.Boxes.size(), 1u);
                EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nThe file " + FilePath +
                                                      " cannot be read as a sample:\r\n" +
                                                      c.FileProblem);
                EXPECT_EQ(TableRows(f.Form), Rows());
            }
        }
        {
            SCOPED_TRACE("Paste");
            const PastedForm f(c.Text);
            if (c.PasteProblem.empty()) {
                EXPECT_TRUE(f.System.Boxes.empty());
                EXPECT_EQ(TableRows(f.Form), c.Entered);
            } else {
                ASSERT_EQ(f.System.Boxes.size(), 1u);
                EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\n" + c.PasteProblem);
                EXPECT_EQ(TableRows(f.Form), Rows());
            }
        }
    }
}

// The European lab sheet that once pasted as 10/2, 35/4, 60/8: its K is that of the sheet's
// own numbers, by either route.
TEST(SieveTableRoutes, DecimalCommaSheetCalculatesItsOwnNumbers) {
    const std::string sheet = "Sieve (mm);% Passing\n1;0\n2;10,5\n4;35,2\n8;60,8\n16;100\n";
    OpenedForm opened(sheet);
    PastedForm pasted(sheet);
    for (LoadedForm* f : {static_cast<LoadedForm*>(&opened), static_cast<LoadedForm*>(&pasted)}) {
        f->Calculate();
        EXPECT_TRUE(f->System.Boxes.empty());
        EXPECT_EQ(f->Form.Text(Control::HydConduct(1)), "4.16E+00");
    }
}

} // namespace
} // namespace Kolvaro
