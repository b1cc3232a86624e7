// The sample-file commands of the main window: Save and Open round trips, Open's failures,
// the title, the save-changes question, Save Report as PDF.

#include <gtest/gtest.h>

#include "calc/MessageBoxCode.h"
#include "samplefile/SampleFile.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/form/Form1Layout.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const std::string Caption = Layout::WindowCaption;
constexpr int SaveQuestionStyle =
    MessageBoxCode::YesNoCancel + MessageBoxCode::Question + MessageBoxCode::DefaultButton3;

struct FilesForm : LoadedForm {
    FakeSampleFiles Files;
    std::vector<std::string> PdfPaths;
    FilesForm() {
        Form.SetSampleFiles(&Files);
        Form.SetReportPdfCommand([this](const std::string& path) { PdfPaths.push_back(path); });
    }
    void SaveAs(const std::string& path) {
        Files.Answers = {path};
        Form.MenuClick(MenuItem::SaveSampleAs);
    }
    void Open(const std::string& path) {
        Files.Answers = {path};
        Form.MenuClick(MenuItem::OpenSample);
    }
    Sample Texts() const { return Form.FormSample(); }
};

using FieldTexts = std::vector<std::pair<ControlId, std::string>>;

struct RoundTripCase {
    const char* Name;
    FieldTexts Fields;
};

std::vector<RoundTripCase> RoundTripCases() {
    using namespace Control;
    FieldTexts eight;
    for (std::size_t i = 0; i < EightRowSample.size(); ++i) {
        eight.emplace_back(Percent(static_cast<int>(i)), EightRowSample[i].Percent);
        eight.emplace_back(Dia(static_cast<int>(i)), EightRowSample[i].Dia);
    }
    FieldTexts full = {
        {Company, "Acme Drilling, Ltd."}, {Address, "12 \"Main\" St; #4"}, {SampleID, "BH-3 S2"},
        {SampleInterval, "3.0-4.5 m"},    {SampleDate, "17.05.2024"},      {Porosity, ".35"},
        {CompactionHazen, "100"},         {CompactionUma, "600"}};
    for (int row = 0; row < MaxSieveRows; ++row) {
        full.emplace_back(Percent(row), std::to_string(row * 5));
        full.emplace_back(Dia(row), std::to_string(row + 1) + ".25");
    }
    return {
        {"EmptyForm", {}},
        {"EightRowSampleNoOptionalFields", eight},
        {"TwentyOneRowsEveryField", full},
        {"BlankRowsBetween",
         {{Percent(0), "0"},
          {Dia(0), "0.1"},
          {Dia(3), "0.2"},
          {Percent(7), "100"},
          {Dia(20), "9"}}},
        {"TextsWithCommasQuotesHashAndLetters",
         {{Company, "Müller & Söhne, \"Bohr\" GmbH"},
          {Address, "# 3, Rue de l'Église; Zürich"},
          {SampleID, "  padded  "},
          {SampleDate, "\"quoted\""},
          {SampleInterval, "tab\there, line\r\nbreak"},
          {Porosity, "0,3x"},
          {Percent(0), "#1"},
          {Dia(0), "0.1 mm"}}},
    };
}

TEST(Form1SampleFiles, EveryFieldThroughSaveAndOpen) {
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.Name);
        FilesForm saved;
        for (const auto& [id, text] : c.Fields)
            saved.Form.TextChanged(id, text);
        saved.SaveAs("/lab/sample.csv");
        ASSERT_EQ(saved.System.Boxes.size(), 0u);
        EXPECT_EQ(saved.Form.WindowTitle(), "sample.csv - " + Caption);

        FilesForm opened;
        opened.Files.Files = saved.Files.Files;
        opened.Form.TextChanged(Control::Company, "to be replaced");
        opened.Form.TextChanged(Control::Dia(20), "7");
        opened.Open("/lab/sample.csv");
        EXPECT_EQ(opened.Texts(), saved.Texts());
        EXPECT_EQ(opened.Form.WindowTitle(), "sample.csv - " + Caption);
        EXPECT_FALSE(opened.Form.Modified());
        EXPECT_EQ(opened.Form.Focus(), Control::Percent(0));
    }
}

TEST(Form1SampleFiles, OpeningHidesTheResultsAsAnEditDoes) {
    FilesForm f;
    EnterRows(f.Form, EightRowSample);
    f.SaveAs("/lab/eight.csv");
    f.Calculate();
    ASSERT_TRUE(f.Form.MenuPrintEnabled());
    f.Open("/lab/eight.csv"); // the same texts as the form
    EXPECT_FALSE(f.Form.MenuPrintEnabled());
    EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});
}

TEST(Form1SampleFiles, OpenFailuresLeaveTheFormUnchanged) {
    std::string twentyTwo = "% Finer,Grain Dia. (mm)\n";
    for (int i = 0; i < 22; ++i)
        twentyTwo += std::to_string(i) + "," + std::to_string(i + 1) + "\n";
    struct Case {
        const char* Name;
        const char* Path;
        std::string Text; // not stored when empty
        std::string Problem;
    };
    const std::vector<Case> cases{
        {"MissingFile", "/lab/missing.csv", "", "cannot open file: No such file or directory"},
        {"BinaryFile", "/lab/logo.png", std::string("\x89PNG\r\n\x1A\n\0\0", 10),
         "not a text file (invalid UTF-8 on line 1)"},
        {"TwentyTwoRows", "/lab/long.csv", twentyTwo, "too many rows: at most 21"},
        {"ThreeFields", "/lab/wide.csv", "0;0.04\n12;0.15;7\n",
         "line 2: more than two fields (expected % Finer and Grain Dia. (mm))"},
        {"DecimalCommaAmongPoints", "/lab/comma.csv", "0;0.04\n12,5;0.15\n",
         "line 2: \"12,5\" has a decimal comma (read as one only where every line is separated "
         "by semicolons, or every one by tabs, and no number has a decimal point)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FilesForm f;
        EnterRows(f.Form, EightRowSample);
        f.Form.TextChanged(Control::SampleID, "B-7");
        f.Form.GiveFocus(Control::SampleID);
        if (!c.Text.empty())
            f.Files.Files[c.Path] = c.Text;
        const Sample before = f.Texts();
        f.Open(c.Path);
        ASSERT_EQ(f.System.Boxes.size(), 1u);
        EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nThe file " + std::string(c.Path) +
                                              " cannot be read as a sample:\r\n" + c.Problem);
        EXPECT_EQ(f.System.Boxes[0].Title, "ERROR");
        EXPECT_EQ(f.System.Boxes[0].Style, MessageBoxCode::Exclamation);
        EXPECT_EQ(f.Texts(), before);
        EXPECT_EQ(f.Form.WindowTitle(), Caption);
        EXPECT_EQ(f.Form.Focus(), Control::SampleID);
    }
}

TEST(Form1SampleFiles, TitleMarksTheFormDifferingFromItsFile) {
    FilesForm f;
    EXPECT_EQ(f.Form.WindowTitle(), Caption);
    f.Form.TextChanged(Control::Company, "Acme");
    EXPECT_EQ(f.Form.WindowTitle(), Caption) << "no file: no mark";
    f.SaveAs("/lab/a.csv");
    EXPECT_EQ(f.Form.WindowTitle(), "a.csv - " + Caption);
    f.View.Events.clear();
    f.Form.TextChanged(Control::Company, "Acme Ltd");
    EXPECT_EQ(f.Form.WindowTitle(), "a.csv* - " + Caption);
    f.Form.TextChanged(Control::Company, "Acme Ltd.");
    f.Form.TextChanged(Control::Company, "Acme"); // back to what the file holds
    EXPECT_EQ(f.Form.WindowTitle(), "a.csv - " + Caption);
    EXPECT_EQ(std::count(f.View.Events.begin(), f.View.Events.end(), "title"), 2);
    f.Form.TextChanged(Control::Dia(4), "1");
    f.Form.MenuClick(MenuItem::SaveSample); // to its file, no dialog
    EXPECT_EQ(f.Files.Dialogs, std::vector<std::string>{"save "});
    EXPECT_EQ(f.Form.WindowTitle(), "a.csv - " + Caption);
    EXPECT_NE(f.Files.Files["/lab/a.csv"].find("\n,1\n"), std::string::npos);
}

TEST(Form1SampleFiles, AFileOfMassesOpensAsPercentFinerAndSavesAsMasses) {
    FilesForm f;
    const std::string masses = "Sieve (mm),Retained (g)\n2,0\n1,50\nPan,50\n";
    f.Files.Files["/lab/masses.csv"] = masses;
    f.Open("/lab/masses.csv");
    EXPECT_EQ(f.Form.Text(Control::Percent(0)), "0");
    EXPECT_EQ(f.Form.Text(Control::Dia(0)), "0.5");
    EXPECT_EQ(f.Form.Text(Control::Percent(1)), "50");
    EXPECT_EQ(f.Form.Text(Control::Percent(2)), "100");
    EXPECT_EQ(f.Form.Text(Control::Dia(2)), "2");
    EXPECT_EQ(f.Form.SampleFilePath(), "/lab/masses.csv");
    EXPECT_EQ(f.Form.WindowTitle(), "masses.csv - " + Caption);
    f.Form.TextChanged(Control::SampleID, "S 4");
    f.Form.MenuClick(MenuItem::SaveSample); // to its file, as masses
    EXPECT_EQ(f.Files.Dialogs.back(), "open");
    EXPECT_EQ(f.Files.Files["/lab/masses.csv"], "# Sample ID: S 4\n" + masses);
}

TEST(Form1SampleFiles, SaveWithoutAFileAsksWhereAndACancelChangesNothing) {
    FilesForm f;
    f.Form.TextChanged(Control::Percent(0), "0");
    f.Files.Answers = {""};
    f.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(f.Files.Dialogs, std::vector<std::string>{"save "});
    EXPECT_TRUE(f.Files.Files.empty());
    EXPECT_EQ(f.Form.WindowTitle(), Caption);
    f.Files.Answers = {"/lab/b.txt"};
    f.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(f.Files.Files["/lab/b.txt"], "# Kolvaro sample\n% Finer,Grain Dia. (mm)\n0,\n");
    f.Files.Answers = {"/lab/c.csv"};
    f.Form.MenuClick(MenuItem::SaveSampleAs);
    EXPECT_EQ(f.Files.Dialogs.back(), "save /lab/b.txt");
    EXPECT_EQ(f.Form.SampleFilePath(), "/lab/c.csv");
}

TEST(Form1SampleFiles, AFailedSaveIsNamedAndKeepsTheMark) {
    FilesForm f;
    f.SaveAs("/lab/a.csv");
    f.Form.TextChanged(Control::Company, "Acme");
    f.Files.WriteError = "Permission denied";
    f.Form.MenuClick(MenuItem::SaveSample);
    ASSERT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.System.Boxes[0].Text,
              "\r\n\r\nThe sample could not be written to the file /lab/a.csv: Permission denied.");
    EXPECT_EQ(f.System.Boxes[0].Title, "ERROR");
    EXPECT_EQ(f.Form.WindowTitle(), "a.csv* - " + Caption);
}

struct QuestionCase {
    const char* Name;
    MenuItem Command; // OpenSample or Exit; MenuItem::Clear stands for closing the window
    int Answer;
    bool Saved;
    bool WentOn; // the open dialog came, or the program ended
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.Name;
}

class Form1SaveQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(Form1SaveQuestion, AsksBeforeDroppingChanges) {
    const QuestionCase& c = GetParam();
    FilesForm f;
    f.SaveAs("/lab/a.csv");
    f.Form.TextChanged(Control::SampleDate, "today");
    f.System.Answers = {c.Answer};
    f.Files.Answers = {""}; // the open dialog, if it comes, is cancelled
    f.Files.Dialogs.clear();
    bool closed = false;
    if (c.Command == MenuItem::Clear)
        closed = f.Form.Unload();
    else
        f.Form.MenuClick(c.Command);
    ASSERT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nSave the changes to a.csv?");
    EXPECT_EQ(f.System.Boxes[0].Title, "SAVE CHANGES?");
    EXPECT_EQ(f.System.Boxes[0].Style, SaveQuestionStyle);
    EXPECT_EQ(f.Files.Files["/lab/a.csv"].find("today") != std::string::npos, c.Saved);
    const bool wentOn =
        c.Command == MenuItem::OpenSample ? !f.Files.Dialogs.empty() : f.System.Ends == 1;
    EXPECT_EQ(wentOn, c.WentOn);
    if (c.Command == MenuItem::Clear) {
        EXPECT_EQ(closed, c.WentOn);
    }
    EXPECT_EQ(f.Form.Text(Control::SampleDate), "today");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Form1SaveQuestion,
    ::testing::Values(
        QuestionCase{"OpenYes", MenuItem::OpenSample, MessageBoxCode::AnswerYes, true, true},
        QuestionCase{"OpenNo", MenuItem::OpenSample, MessageBoxCode::AnswerNo, false, true},
        QuestionCase{"OpenCancel", MenuItem::OpenSample, MessageBoxCode::AnswerCancel, false,
                     false},
        QuestionCase{"ExitYes", MenuItem::Exit, MessageBoxCode::AnswerYes, true, true},
        QuestionCase{"ExitNo", MenuItem::Exit, MessageBoxCode::AnswerNo, false, true},
        QuestionCase{"ExitCancel", MenuItem::Exit, MessageBoxCode::AnswerCancel, false, false},
        QuestionCase{"CloseYes", MenuItem::Clear, MessageBoxCode::AnswerYes, true, true},
        QuestionCase{"CloseNo", MenuItem::Clear, MessageBoxCode::AnswerNo, false, true},
        QuestionCase{"CloseCancel", MenuItem::Clear, MessageBoxCode::AnswerCancel, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Form1SampleFiles, NothingIsAskedWithoutAFileOrWithoutChanges) {
    FilesForm f;
    EnterRows(f.Form, EightRowSample);
    f.Form.MenuClick(MenuItem::Exit);
    EXPECT_TRUE(f.System.Boxes.empty());
    EXPECT_EQ(f.System.Ends, 1);

    FilesForm saved;
    saved.SaveAs("/lab/a.csv");
    EXPECT_TRUE(saved.Form.Unload());
    EXPECT_TRUE(saved.System.Boxes.empty());
    EXPECT_EQ(saved.System.Ends, 1);
}

TEST(Form1SampleFiles, ExitAsksOnceEvenWhenTheClosingWindowReportsBack) {
    FilesForm f;
    f.SaveAs("/lab/a.csv");
    f.Form.TextChanged(Control::Company, "x");
    f.System.Answers = {MessageBoxCode::AnswerNo};
    f.Form.MenuClick(MenuItem::Exit);
    EXPECT_TRUE(f.Form.Unload()); // the window system closes the window after EndProgram
    EXPECT_EQ(f.System.Boxes.size(), 1u);
}

TEST(Form1SampleFiles, SaveReportAsPdfFollowsPrint) {
    FilesForm f;
    f.Form.MenuClick(MenuItem::SaveReportPdf); // disabled: results hidden
    EXPECT_TRUE(f.Files.Dialogs.empty());
    EnterRows(f.Form, EightRowSample);
    f.Calculate();
    f.Form.MenuClick(MenuItem::SaveReportPdf);
    ASSERT_EQ(f.System.Boxes.size(), 1u);
    EXPECT_EQ(f.System.Boxes[0].Text, "\r\n\r\nNo methods selected to print !");
    EXPECT_TRUE(f.Files.Dialogs.empty()) << "no file asked for without a ticked method";

    f.Form.CheckClicked(Control::PrintChk(2), true);
    f.Files.Answers = {""};
    f.Form.MenuClick(MenuItem::SaveReportPdf);
    EXPECT_TRUE(f.PdfPaths.empty());
    f.SaveAs("/lab/eight.csv");
    f.Files.Answers = {"/lab/eight.pdf"};
    f.Form.MenuClick(MenuItem::SaveReportPdf);
    EXPECT_EQ(f.Files.Dialogs.back(), "pdf /lab/eight.csv");
    EXPECT_EQ(f.PdfPaths, std::vector<std::string>{"/lab/eight.pdf"});
}

} // namespace
} // namespace Kolvaro
