// File > New Sample and Clear Inputs with a sample file attached: the save-changes question
// (Cancel its default), the emptied form and the file let go.

#include <gtest/gtest.h>

#include "calc/MessageBoxCode.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/form/Form1Layout.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const std::string Caption = Layout::WindowCaption;
constexpr int SaveQuestionStyle =
    MessageBoxCode::YesNoCancel + MessageBoxCode::Question + MessageBoxCode::DefaultButton3;
constexpr int ClearStyle =
    MessageBoxCode::YesNo + MessageBoxCode::Question + MessageBoxCode::DefaultButton2;

// The eight-row sample with a Company and a Sample ID, saved to /lab/a.csv, then edited.
struct AttachedForm : LoadedForm {
    FakeSampleFiles Files;
    AttachedForm() {
        Form.SetSampleFiles(&Files);
        EnterRows(Form, EightRowSample);
        Form.TextChanged(Control::Company, "Acme");
        Form.TextChanged(Control::SampleID, "B-7");
        Files.Answers = {"/lab/a.csv"};
        Form.MenuClick(MenuItem::SaveSampleAs);
        Form.TextChanged(Control::SampleDate, "today"); // not saved yet
        Calculate();
    }
    bool SavedToday() { return Files.Files["/lab/a.csv"].find("today") != std::string::npos; }
    bool Empty(ControlId from) const {
        for (ControlId id = from; id <= Control::LastField; ++id)
            if (!Form.Text(id).empty())
                return false;
        return true;
    }
};

struct CommandCase {
    const char* Name;
    MenuItem Command;         // NewSample or Clear
    std::vector<int> Answers; // for the boxes in turn
    std::vector<int> Styles;  // of the boxes shown
    bool Saved;               // the edit reached the file
    bool Emptied;             // the fields were emptied and the file let go
};

TEST(Form1NewSample, AsksToSaveThenEmptiesTheFormAndLetsTheFileGo) {
    const int yes = MessageBoxCode::AnswerYes, no = MessageBoxCode::AnswerNo,
              cancel = MessageBoxCode::AnswerCancel;
    const std::vector<CommandCase> cases{
        {"NewYes", MenuItem::NewSample, {yes}, {SaveQuestionStyle}, true, true},
        {"NewNo", MenuItem::NewSample, {no}, {SaveQuestionStyle}, false, true},
        {"NewCancel", MenuItem::NewSample, {cancel}, {SaveQuestionStyle}, false, false},
        {"ClearYesYes", MenuItem::Clear, {yes, yes}, {ClearStyle, SaveQuestionStyle}, true, true},
        {"ClearYesNo", MenuItem::Clear, {yes, no}, {ClearStyle, SaveQuestionStyle}, false, true},
        {"ClearYesCancel",
         MenuItem::Clear,
         {yes, cancel},
         {ClearStyle, SaveQuestionStyle},
         false,
         false},
        {"ClearNo", MenuItem::Clear, {no}, {ClearStyle}, false, false},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AttachedForm f;
        const Sample before = f.Form.FormSample();
        f.System.Boxes.clear();
        f.System.Answers.assign(c.Answers.begin(), c.Answers.end());
        f.Form.MenuClick(c.Command);
        std::vector<int> styles;
        for (const ShownMessage& box : f.System.Boxes)
            styles.push_back(box.Style);
        EXPECT_EQ(styles, c.Styles);
        EXPECT_EQ(f.System.Boxes.back().Title,
                  c.Styles.back() == ClearStyle ? "CLEAR INPUTS?" : "SAVE CHANGES?");
        EXPECT_EQ(f.SavedToday(), c.Saved);
        if (!c.Emptied) {
            EXPECT_EQ(f.Form.FormSample(), before);
            EXPECT_EQ(f.Form.WindowTitle(), "a.csv* - " + Caption);
            EXPECT_TRUE(f.Form.MenuPrintEnabled()) << "the results stay";
            continue;
        }
        const bool newSample = c.Command == MenuItem::NewSample;
        EXPECT_TRUE(f.Empty(newSample ? Control::Company : Control::SampleID));
        EXPECT_EQ(f.Form.Text(Control::Company), newSample ? "" : "Acme");
        EXPECT_EQ(f.Form.Focus(), newSample ? Control::Company : Control::SampleID);
        EXPECT_EQ(f.Form.WindowTitle(), Caption);
        EXPECT_EQ(f.Form.SampleFilePath(), "");
        EXPECT_FALSE(f.Form.Modified());
        EXPECT_FALSE(f.Form.MenuPrintEnabled());
        EXPECT_EQ(PanelControlsNotVisible(f.Form, false), std::vector<std::string>{});

        // The next Save asks for a name: the file is not written over.
        const std::string file = f.Files.Files["/lab/a.csv"];
        f.Files.Dialogs.clear();
        f.Files.Answers = {""};
        f.Form.MenuClick(MenuItem::SaveSample);
        EXPECT_EQ(f.Files.Dialogs, std::vector<std::string>{"save "});
        EXPECT_EQ(f.Files.Files["/lab/a.csv"], file);
    }
}

TEST(Form1NewSample, AsksNothingWithoutChangesOrWithoutAFile) {
    AttachedForm saved;
    saved.Form.TextChanged(Control::SampleDate, ""); // back to what the file holds
    saved.System.Boxes.clear();
    saved.Form.MenuClick(MenuItem::NewSample);
    EXPECT_TRUE(saved.System.Boxes.empty());
    EXPECT_EQ(saved.Form.WindowTitle(), Caption);

    LoadedForm f;
    EnterRows(f.Form, EightRowSample);
    f.Form.TextChanged(Control::Address, "1 Main St");
    f.Form.MenuClick(MenuItem::NewSample);
    EXPECT_TRUE(f.System.Boxes.empty());
    EXPECT_EQ(f.Form.Text(Control::Address), "");
    EXPECT_EQ(f.Form.Text(Control::Percent(0)), "");
    EXPECT_EQ(f.Form.Focus(), Control::Company);
}

TEST(Form1NewSample, EverySaveChangesQuestionDefaultsToCancel) {
    for (MenuItem command :
         {MenuItem::NewSample, MenuItem::OpenSample, MenuItem::Exit, MenuItem::Clear}) {
        AttachedForm f;
        f.System.Boxes.clear();
        f.System.Answers = {MessageBoxCode::AnswerYes, MessageBoxCode::AnswerCancel};
        if (command != MenuItem::Clear)
            f.System.Answers.pop_front();
        f.Form.MenuClick(command);
        ASSERT_FALSE(f.System.Boxes.empty());
        EXPECT_EQ(f.System.Boxes.back().Title, "SAVE CHANGES?");
        EXPECT_EQ(f.System.Boxes.back().Style & 0x300, MessageBoxCode::DefaultButton3);
        EXPECT_FALSE(f.SavedToday());
    }
    AttachedForm closing;
    closing.System.Answers = {MessageBoxCode::AnswerCancel};
    EXPECT_FALSE(closing.Form.Unload());
    EXPECT_EQ(closing.System.Boxes.back().Style, SaveQuestionStyle);
}

TEST(Form1NewSample, SaveKeepsTheOpenedFilesFormAndANewSampleGetsTheProgramsOwn) {
    LoadedForm f;
    FakeSampleFiles files;
    f.Form.SetSampleFiles(&files);
    files.Files["/lab/sheet.csv"] =
        "# Lab sheet 12\n# Driller: J. Doe\n# Sample ID: B-7\n0;0,1\n# repeated\n100;0,4\n";
    files.Answers = {"/lab/sheet.csv"};
    f.Form.MenuClick(MenuItem::OpenSample);
    f.Form.TextChanged(Control::SampleID, "B-8");
    f.Form.TextChanged(Control::Dia(1), "0.45");
    f.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(files.Files["/lab/sheet.csv"],
              "# Lab sheet 12\n# Driller: J. Doe\n# Sample ID: B-8\n0;0,1\n# repeated\n100;0,45\n");
    files.Answers = {"/lab/copy.csv"};
    f.Form.MenuClick(MenuItem::SaveSampleAs); // the same sample, in the same form
    EXPECT_EQ(files.Files["/lab/copy.csv"], files.Files["/lab/sheet.csv"]);

    f.Form.MenuClick(MenuItem::NewSample);
    f.Form.TextChanged(Control::Percent(0), "0");
    files.Answers = {"/lab/new.csv"};
    f.Form.MenuClick(MenuItem::SaveSample);
    EXPECT_EQ(files.Files["/lab/new.csv"], "# Kolvaro sample\n% Finer,Grain Dia. (mm)\n0,\n");
}

} // namespace
} // namespace Kolvaro
