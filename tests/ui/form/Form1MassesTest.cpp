// A sample of masses retained in the window: opened and saved as masses, the pan's diameter
// field, the masses let go when a sieve row is typed over, and the summary's note.

#include <gtest/gtest.h>

#include "calc/MessageBoxCode.h"
#include "import/ImportedSamples.h"
#include "samplefile/SampleFile.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/form/Form1Layout.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const std::string Caption = Layout::WindowCaption;
const std::string Masses = "Sieve (mm),Retained (g)\n9.5,0\n4.75,10\n2,40\n0.85,120\n0.425,200\n"
                           "0.25,90\n0.075,30\nPan,10\n";

struct MassesForm : LoadedForm {
    FakeSampleFiles Files;
    MassesForm() {
        Form.SetSampleFiles(&Files);
        Files.Files["/lab/m.csv"] = Masses;
    }
    void Open(const std::string& path) {
        Files.Answers = {path};
        Form.MenuClick(MenuItem::OpenSample);
    }
    std::vector<double> Ks() {
        Calculate();
        std::vector<double> ks;
        for (int method = 1; method <= MethodCount; ++method)
            ks.push_back(Form.State().Methods.Method(method).K);
        return ks;
    }
};

TEST(Form1Masses, AFileOfMassesOpensAndSavesByteForByte) {
    const std::string files[] = {
        Masses,
        "# lab sheet, weighed twice\r\n# Company: Acme\r\nRetained (g);Sieve (mm)\r\n5;0\r\n"
        "20;0,5\r\n0;1\r\n",
        "# Pan Diameter (mm): 0.02\nSieve (mm)\tWeight (g)\n0.063\t3\n2\t0\nPAN\t1\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        MassesForm f;
        f.Files.Files["/lab/m.csv"] = file;
        f.Open("/lab/m.csv");
        ASSERT_TRUE(f.Form.Masses().has_value());
        EXPECT_EQ(f.Form.WindowTitle(), "m.csv - " + Caption);
        EXPECT_TRUE(f.Form.PanDiameterShown());
        f.Form.MenuClick(MenuItem::SaveSample);
        EXPECT_EQ(f.Files.Dialogs, std::vector<std::string>{"open"}); // saved without asking
        EXPECT_EQ(f.Files.Files["/lab/m.csv"], file);
        EXPECT_FALSE(f.Form.Modified());
    }
}

TEST(Form1Masses, ThePanDiameterMovesTheZeroRowAndIsSavedWithTheMasses) {
    MassesForm f;
    f.Open("/lab/m.csv");
    EXPECT_EQ(f.Form.PanDiameterText(), "");
    EXPECT_EQ(f.Form.PanDiameterAssumedText(), "0.0375");
    EXPECT_EQ(f.Form.Text(Control::Percent(0)), "0");
    EXPECT_EQ(f.Form.Text(Control::Dia(0)), "0.0375");
    const std::vector<double> assumedK = f.Ks();
    EXPECT_EQ(PanelControlsNotVisible(f.Form, true), std::vector<std::string>{});

    f.Form.SetPanDiameter("0.01");
    EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
    EXPECT_EQ(f.Form.Text(Control::Dia(0)), "0.01");
    EXPECT_EQ(f.Form.WindowTitle(), "m.csv* - " + Caption);
    EXPECT_NE(f.Ks(), assumedK);
    f.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(f.Files.Files["/lab/m.csv"], "# Pan Diameter (mm): 0.01\n" + Masses);

    MassesForm reopened;
    reopened.Files.Files = f.Files.Files;
    reopened.Open("/lab/m.csv");
    EXPECT_EQ(reopened.Form.PanDiameterText(), "0.01");
    EXPECT_EQ(reopened.Form.Text(Control::Dia(0)), "0.01");
    EXPECT_FALSE(reopened.Form.Modified());
    // Emptied, the field is the assumed half of the finest sieve again, and the line goes.
    reopened.Form.SetPanDiameter("");
    EXPECT_EQ(reopened.Form.Text(Control::Dia(0)), "0.0375");
    reopened.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(reopened.Files.Files["/lab/m.csv"], Masses);
}

TEST(Form1Masses, APanDiameterTheMassesDoNotTakeIsNamedAndNothingIsLost) {
    struct Case {
        const char* Text;
        const char* Problem;
    } cases[] = {
        {"fine", "the pan's diameter \"fine\" is not a number"},
        {"0", "the pan's diameter 0 mm must be above 0 and below the finest sieve, 0.075 mm"},
        {"0.075", "the pan's diameter 0.075 mm must be above 0 and below the finest sieve, "
                  "0.075 mm"},
        {"-1", "the pan's diameter -1 mm must be above 0 and below the finest sieve, 0.075 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        MassesForm f;
        f.Open("/lab/m.csv");
        const Rows rows = TableRows(f.Form);
        f.Form.SetPanDiameter(c.Text);
        f.Calculate();
        ASSERT_EQ(f.System.Boxes.size(), 1u);
        EXPECT_EQ(f.System.Boxes[0].Text,
                  std::string("\r\n\r\nThe sieve rows cannot be worked out from the masses "
                              "retained: ") +
                      c.Problem + ".");
        EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
        EXPECT_EQ(TableRows(f.Form), rows);
        EXPECT_EQ(f.Form.PanDiameterText(), c.Text);
        // Nor is a file written that could not be read back.
        f.Form.MenuClick(MenuItem::SaveSample);
        ASSERT_EQ(f.System.Boxes.size(), 2u);
        EXPECT_EQ(f.System.Boxes[1].Text,
                  std::string("\r\n\r\nThe sample could not be written to the file /lab/m.csv: ") +
                      c.Problem + ".");
        EXPECT_EQ(f.Files.Files["/lab/m.csv"], Masses);
    }
}

// Typed over, a sieve row makes the sample one of % finer: Save then asks for a file, and the
// masses file itself is written over only when the user says Yes to that.
TEST(Form1Masses, PercentFinerIsNeverWrittenOverTheMassesUnasked) {
    struct Case {
        const char* Name;
        MenuItem Command;
        std::deque<std::string> Paths; // the save dialog's answers
        std::deque<int> Answers;       // the boxes'
        bool MassesKept;
        const char* WrittenTo; // where the % finer went, or ""
    } cases[] = {
        {"SaveCancelled", MenuItem::SaveSample, {""}, {}, true, ""},
        {"SaveToAnotherFile", MenuItem::SaveSample, {"/lab/finer.csv"}, {}, true, "/lab/finer.csv"},
        {"SaveOverItRefused",
         MenuItem::SaveSample,
         {"/lab/m.csv"},
         {MessageBoxCode::AnswerNo},
         true,
         ""},
        {"SaveOverItAgreed",
         MenuItem::SaveSample,
         {"/lab/m.csv"},
         {MessageBoxCode::AnswerYes},
         false,
         "/lab/m.csv"},
        {"ExitSavingChanges",
         MenuItem::Exit,
         {"/lab/finer.csv"},
         {MessageBoxCode::AnswerYes},
         true,
         "/lab/finer.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MassesForm f;
        f.Open("/lab/m.csv");
        f.Form.TextChanged(Control::Percent(3), "27");
        EXPECT_FALSE(f.Form.Masses().has_value());
        EXPECT_FALSE(f.Form.PanDiameterShown());
        EXPECT_EQ(f.Form.WindowTitle(), "m.csv* - " + Caption);
        f.Files.Answers = c.Paths;
        f.System.Answers = c.Answers;
        f.Form.MenuClick(c.Command);
        EXPECT_EQ(f.Files.Dialogs.back(), "save /lab/m.csv");
        EXPECT_EQ(f.Files.Files["/lab/m.csv"] == Masses, c.MassesKept);
        if (*c.WrittenTo != '\0') {
            const SampleRows written = ParseSampleText(f.Files.Files[c.WrittenTo]);
            EXPECT_FALSE(written.Masses.has_value());
            EXPECT_EQ(written.Input.Percent[3], "27");
            EXPECT_EQ(f.Form.SampleFilePath(), c.WrittenTo);
        }
        if (c.Command == MenuItem::SaveSample && c.Answers.size() == 1) {
            EXPECT_EQ(f.System.Boxes.back().Title, "REPLACE MASSES?");
            EXPECT_EQ(f.System.Boxes.back().Text,
                      "\r\n\r\nm.csv holds masses retained. Write the form's % finer rows over "
                      "them?");
            EXPECT_EQ(f.System.Boxes.back().Style, MessageBoxCode::YesNo +
                                                       MessageBoxCode::Exclamation +
                                                       MessageBoxCode::DefaultButton2);
        }
    }
}

// A lab sheet of masses chosen from an import: the form holds its % finer and keeps the masses,
// so the sample file that Save writes (never the lab file) holds the masses, as Open would read
// them; the pan's diameter is offered as for a file of masses.
TEST(Form1Masses, AnImportedSheetOfMassesIsSavedAsMasses) {
    MassesForm f;
    const SampleRows parsed = ParseSampleText(Masses);
    ASSERT_TRUE(parsed.Masses.has_value());
    ImportedSample sheet;
    sheet.Name = "Lab";
    for (int row = 0; row < parsed.RowCount; ++row)
        sheet.Rows.push_back({parsed.Input.Percent[static_cast<std::size_t>(row)],
                              parsed.Input.Dia[static_cast<std::size_t>(row)]});
    sheet.Masses = parsed.Masses;
    sheet.MassesNote = parsed.MassesNote;
    ASSERT_TRUE(f.Form.OpenImportedSample(sheet));
    ASSERT_TRUE(f.Form.Masses().has_value());
    EXPECT_TRUE(f.Form.PanDiameterShown());
    EXPECT_EQ(f.Form.Text(Control::Dia(0)), "0.0375");
    EXPECT_EQ(f.Form.WindowTitle(), "Lab - " + Caption);
    f.Files.Answers = {"/lab/lab-sample.csv"};
    f.Form.MenuClick(MenuItem::SaveSample);
    const SampleRows written = ParseSampleText(f.Files.Files["/lab/lab-sample.csv"]);
    ASSERT_TRUE(written.Masses.has_value());
    EXPECT_EQ(written.Input.Percent, parsed.Input.Percent);
    EXPECT_EQ(written.Input.Dia, parsed.Input.Dia);
    EXPECT_EQ(f.Form.SampleFilePath(), "/lab/lab-sample.csv");
    EXPECT_FALSE(f.Form.Modified());
}

TEST(Form1Masses, TheSummaryNotesTheMassesAndWhetherThePanWasAssumed) {
    MassesForm f;
    EXPECT_EQ(f.Form.MakeReportInput().MassesNote, "");
    f.Open("/lab/m.csv");
    EXPECT_EQ(f.Form.MakeReportInput().MassesNote,
              "From masses retained, total 500 g; the pan's 0 % row at 0.0375 mm, half the "
              "finest sieve, assumed.");
    f.Form.SetPanDiameter("0.03");
    EXPECT_EQ(f.Form.MakeReportInput().MassesNote,
              "From masses retained, total 500 g; the pan's 0 % row at 0.03 mm, as given.");
    f.Form.TextChanged(Control::Company, "Acme"); // a report text leaves the masses alone
    EXPECT_TRUE(f.Form.Masses().has_value());
    f.System.Answers = {MessageBoxCode::AnswerNo}; // the changes are dropped
    f.Form.MenuClick(MenuItem::NewSample);
    EXPECT_FALSE(f.Form.Masses().has_value());
    EXPECT_EQ(f.Form.MakeReportInput().MassesNote, "");
}

TEST(Form1Masses, AWholeTableOfMassesPastedStaysMasses) {
    const std::string table = "Sieve (mm)\tRetained (g)\n2\t0\n1\t30\n0.5\t60\nPan\t10\n";
    struct Case {
        const char* Name;
        int Row;
        bool Masses;
    } cases[] = {{"FromTheTop", 0, true}, {"BelowOtherRows", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MassesForm f;
        f.Form.TextChanged(Control::Percent(0), "0");
        f.Form.TextChanged(Control::Dia(0), "0.01");
        ASSERT_TRUE(f.Form.PasteTable(Control::Percent(c.Row), table));
        EXPECT_EQ(f.Form.Masses().has_value(), c.Masses);
        EXPECT_EQ(f.Form.Text(Control::Percent(c.Row + 1)), "10");
        f.Files.Answers = {"/lab/pasted.csv"};
        f.Form.MenuClick(MenuItem::SaveSampleAs);
        const SampleRows written = ParseSampleText(f.Files.Files["/lab/pasted.csv"]);
        EXPECT_EQ(written.Masses.has_value(), c.Masses);
        EXPECT_EQ(written.Input, f.Form.FormSample().Input);
    }
}

} // namespace
} // namespace Kolvaro
