// File > Import and View > Samples on the offscreen platform, with the main window: an AGS4
// file of five samples and a workbook of two sheets imported, a sample chosen from the list
// (and the save-changes question before it), Calculate All and Export All through the
// window's buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

#include "calc/MessageBoxCode.h"
#include "import/qt/SpreadsheetFile.h"
#include "results/CsvTable.h"
#include "samplefile/SampleFile.h"
#include "tests/import/qt/SpreadsheetFixtures.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"
#include "tests/ui/samples/LabFileFixtures.h"
#include "twips/qt/QtScreenTwips.h"
#include "ui/form/Form1Layout.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtLabFiles.h"
#include "ui/samples/qt/SamplesWindow.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;
using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Rows = std::vector<std::pair<std::string, std::string>>; // % finer, diameter

class SamplesWindowTest : public ::testing::Test {
protected:
    SamplesWindowTest() {
        Folder = fs::temp_directory_path() /
                 ("kolvaro-samples-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
        System.Screen = ScreenSizeOf(QGuiApplication::primaryScreen());
        Form.SetLabFiles(&Labs);
        Form.SetSamplesWindows(&Samples);
        Form.SetSampleFiles(&Files);
        Form.Load();
        Window.show();
    }
    ~SamplesWindowTest() override { fs::remove_all(Folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream((Folder / name).string(), std::ios::binary) << text;
        return (Folder / name).string();
    }
    std::string AgsFile() const { return Write("five.ags", FiveSamplesOneFailing()); }

    void Import(const std::string& path) {
        NextFile = path;
        Window.Action(MenuItem::ImportLabFile)->trigger();
    }
    Rows FormRows() const {
        Rows rows;
        for (int row = 0; row < MaxSieveRows; ++row)
            if (!Form.Text(Control::Percent(row)).empty() || !Form.Text(Control::Dia(row)).empty())
                rows.emplace_back(Window.Field(Control::Percent(row))->text().toStdString(),
                                  Window.Field(Control::Dia(row))->text().toStdString());
        return rows;
    }
    QString Shown(int row, SampleColumn column) const {
        const QAbstractItemModel* model = List.View()->model();
        return model->data(model->index(row, static_cast<int>(column))).toString();
    }
    void Choose(int row) { List.View()->setCurrentIndex(List.View()->model()->index(row, 0)); }

    fs::path Folder;
    FakeWindowSystem System;
    FakeSampleFiles Files;
    Form1 Form{System};
    MainWindow Window{Form};
    std::string NextFile;
    std::optional<std::vector<std::string>> SheetsAsked;
    std::optional<std::string> SheetAnswer;
    QtLabFiles Labs{&Window, [this](QWidget*) { return NextFile; },
                    [this](QWidget*, const std::string&, const std::vector<std::string>& names) {
                        SheetsAsked = names;
                        return SheetAnswer;
                    }};
    SamplesWindowModel Samples{Form};
    std::string ExportPath;
    SamplesWindow List{Samples, [this](QWidget*, const std::string&) { return ExportPath; }};
};

const Rows FirstAgsRows = {{"0", "0.063"}, {"40", "0.5"}, {"100", "2"}};

TEST_F(SamplesWindowTest, AnAgsFileFillsTheFormWithItsFirstSampleAndListsThemAll) {
    EXPECT_FALSE(Window.Action(MenuItem::Samples)->isEnabled());
    Import(AgsFile());
    EXPECT_TRUE(System.Boxes.empty());
    EXPECT_FALSE(SheetsAsked) << "an AGS4 file has no sheets";
    EXPECT_EQ(FormRows(), FirstAgsRows);
    EXPECT_EQ(Window.Field(Control::SampleID)->text(), "S1");
    EXPECT_EQ(Window.Field(Control::SampleInterval)->text(), "1.00\u20131.50 m");
    EXPECT_EQ(Window.windowTitle().toStdString(),
              "BH1 1.00 B 3 - " + std::string(Layout::WindowCaption));
    EXPECT_TRUE(Window.Action(MenuItem::Samples)->isEnabled());
    ASSERT_TRUE(List.isVisible()) << "more than one sample: the list opens";
    ASSERT_EQ(List.View()->model()->rowCount(), 5);
    EXPECT_EQ(Shown(4, SampleColumn::Name), "BH4 3.00 B 5");
    EXPECT_EQ(Shown(4, SampleColumn::Rows), "8");
    EXPECT_EQ(Form.SampleFilePath(), "") << "the form is tied to no file";

    // Save asks for a sample file's name and never writes over the lab file.
    const std::string before = ReadWhole(NextFile);
    Files.Answers = {(Folder / "saved.csv").string()};
    Window.Action(MenuItem::SaveSample)->trigger();
    EXPECT_EQ(Files.Dialogs, std::vector<std::string>{"save "});
    EXPECT_EQ(ParseSampleText(Files.Files.at((Folder / "saved.csv").string())).Input,
              Form.FormSample().Input);
    EXPECT_EQ(ReadWhole(NextFile), before);
    EXPECT_EQ(Form.SampleFilePath(), (Folder / "saved.csv").string());
}

TEST_F(SamplesWindowTest, AWorkbookOfSeveralSheetsAsksWhichToImport) {
    const std::string workbook = WriteZipFile((Folder / "two.xlsx").string(), TwoSampleXlsx());
    struct Case {
        const char* Name;
        std::optional<std::string> Answer;
        Rows Expected; // the form's rows after it
        bool Enabled;
    };
    // The second sheet's masses retained (30 g on 1 mm, 60 g on 0.5 mm, 10 g in the pan), as
    // % finer over the total of 100 g, the pan at half the finest sieve.
    const Rows masses = {{"0", "0.25"}, {"10", "0.5"}, {"70", "1"}};
    const Case cases[] = {{"Cancelled", std::nullopt, {{"4", "0.075"}}, false},
                          {"Masses", "Masses", masses, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRows(Form, {{"4", "0.075"}});
        SheetAnswer = c.Answer;
        SheetsAsked.reset();
        Import(workbook);
        EXPECT_EQ(SheetsAsked, (std::vector<std::string>{"Lab", "Masses"}));
        EXPECT_EQ(FormRows(), c.Expected);
        EXPECT_EQ(Window.Action(MenuItem::Samples)->isEnabled(), c.Enabled);
        EXPECT_FALSE(List.isVisible()) << "one sample: the list stays closed";
        EXPECT_TRUE(System.Boxes.empty());
    }
    ASSERT_EQ(List.View()->model()->rowCount(), 1);
    EXPECT_EQ(Shown(0, SampleColumn::Name), "Masses");
}

// One sheet whose third row's percentage is "n.d.".
Members NotANumberXlsx() {
    const std::string sheet =
        Worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>% Finer</t></is></c>"
                  "<c r=\"B1\" t=\"inlineStr\"><is><t>Dia (mm)</t></is></c></row>"
                  "<row r=\"2\"><c r=\"A2\"><v>0</v></c><c r=\"B2\"><v>0.075</v></c></row>"
                  "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>n.d.</t></is></c>"
                  "<c r=\"B3\"><v>2</v></c></row>");
    return {{"xl/workbook.xml", Workbook({"Lab"})},
            {"xl/_rels/workbook.xml.rels", Relations(1)},
            {"xl/worksheets/sheet1.xml", sheet}};
}

TEST_F(SamplesWindowTest, ABadFileIsNamedWithTheReadersMessageAndTheFormKeepsItsRows) {
    std::string text = FiveSamplesOneFailing();
    const std::string units = "\"mm\",\"%\"";
    text.replace(text.find(units), units.size(), "\"um\",\"%\"");
    struct Case {
        const char* Name;
        std::string Path;
        std::optional<std::string> Sheet; // chosen when asked
        std::string Problem;
    };
    const Case cases[] = {
        {"AGS4 unit", Write("bad.ags", text), std::nullopt,
         "line 17: GRAT_SIZE is in \"um\"; only mm is read"},
        {"sheet of no numbers", WriteZipFile((Folder / "two.ods").string(), TwoSampleOds()),
         "Notes", "Notes: the sheet holds no numbers"},
        {"cell not a number", WriteZipFile((Folder / "nd.xlsx").string(), NotANumberXlsx()),
         std::nullopt, "Lab!A3: \"n.d.\" is not a number"},
        {"no spreadsheet", Write("text.xlsx", "% Finer,Dia\n0,0.1\n"), std::nullopt,
         "not a spreadsheet file (not a zip archive)"},
    };
    EnterRows(Form, {{"4", "0.075"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        System.Boxes.clear();
        SheetAnswer = c.Sheet;
        Import(c.Path);
        ASSERT_EQ(System.Boxes.size(), 1u);
        EXPECT_EQ(System.Boxes[0].Title, "ERROR");
        EXPECT_EQ(System.Boxes[0].Text,
                  "\r\n\r\nThe file " + c.Path + " cannot be imported:\r\n" + c.Problem);
        EXPECT_EQ(FormRows(), (Rows{{"4", "0.075"}}));
        EXPECT_FALSE(Window.Action(MenuItem::Samples)->isEnabled());
        EXPECT_FALSE(List.isVisible());
    }
}

TEST_F(SamplesWindowTest, ChoosingASampleFillsTheFormAfterAskingWhenItChanged) {
    const std::string lab = AgsFile();
    Import(lab);
    // Unchanged: no question. Enter in the list presses Show.
    Choose(4);
    List.View()->setFocus();
    QTest::keyClick(List.View(), Qt::Key_Return);
    EXPECT_TRUE(System.Boxes.empty());
    const Rows bh4 = FormRows();
    EXPECT_EQ(bh4.size(), 8u);
    EXPECT_EQ(Window.windowTitle().toStdString(),
              "BH4 3.00 B 5 - " + std::string(Layout::WindowCaption));

    struct Case {
        const char* Name;
        int Answer;
        bool Filled; // with BH1's rows
    };
    const Case cases[] = {{"Cancel", MessageBoxCode::AnswerCancel, false},
                          {"No", MessageBoxCode::AnswerNo, true},
                          {"Yes", MessageBoxCode::AnswerYes, true}};
    const std::string saved = (Folder / "bh4.csv").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(4);
        List.ShowButton()->click();
        System.Boxes.clear();
        Window.Field(Control::Company)->setText("Acme");
        EXPECT_EQ(Window.windowTitle().toStdString(),
                  "BH4 3.00 B 5* - " + std::string(Layout::WindowCaption));
        System.Answers = {c.Answer};
        Files.Answers = {saved};
        Choose(0);
        List.ShowButton()->click();
        ASSERT_EQ(System.Boxes.size(), 1u);
        EXPECT_EQ(System.Boxes[0].Text,
                  "\r\n\r\nSave the changes to the imported sample BH4 3.00 B 5 as a sample file?");
        EXPECT_EQ(FormRows(), c.Filled ? FirstAgsRows : bh4);
        EXPECT_EQ(Window.Field(Control::Company)->text(), c.Filled ? "The \"Aqua\" Trust" : "Acme");
        EXPECT_EQ(Files.Files.count(saved), c.Answer == MessageBoxCode::AnswerYes ? 1u : 0u);
    }
    EXPECT_EQ(ParseSampleText(Files.Files.at(saved)).Company, "Acme");
    EXPECT_EQ(FormRows(), FirstAgsRows);

    // Clear Inputs makes a new sample of it: the title names no sample, and nothing is asked.
    System.Boxes.clear();
    System.Answers = {MessageBoxCode::AnswerYes};
    Window.Action(MenuItem::Clear)->trigger();
    EXPECT_EQ(Window.windowTitle().toStdString(), Layout::WindowCaption);
    EXPECT_EQ(System.Boxes.size(), 1u) << "only Clear Inputs' own question";
    EXPECT_FALSE(Form.Modified());
}

TEST_F(SamplesWindowTest, CalculateAllAndExportAllThroughTheButtons) {
    const std::string lab = AgsFile();
    Import(lab);
    EXPECT_EQ(Shown(4, SampleColumn::KMean), "");
    List.CalculateButton()->click();
    EXPECT_EQ(Shown(4, SampleColumn::KMean), "9.50E-03");
    EXPECT_EQ(Shown(4, SampleColumn::MethodsInMean), "3 of 10");
    EXPECT_EQ(Shown(0, SampleColumn::KMean), "none");
    EXPECT_EQ(Shown(3, SampleColumn::Error), QString::fromStdString(OneRowMessage));
    EXPECT_EQ(Shown(3, SampleColumn::KMean), "");

    ExportPath = (Folder / "results.xlsx").string();
    List.ExportButton()->click();
    const SpreadsheetSheet sheet = ReadSpreadsheetSheet(ExportPath, "");
    ASSERT_EQ(sheet.Error, "");
    EXPECT_EQ(sheet.Sheet.Cells.at({5, 0}).Text, lab + ": BH4 3.00 B 5");

    // The lab file itself is refused, and left as it was.
    const std::string before = ReadWhole(lab);
    ExportPath = lab;
    List.ExportButton()->click();
    ASSERT_EQ(System.Boxes.size(), 1u);
    EXPECT_EQ(System.Boxes[0].Text, "\r\n\r\nThe results could not be written to the file " + lab +
                                        ": the results would overwrite the lab file " + lab + ".");
    EXPECT_EQ(ReadWhole(lab), before);
}

} // namespace
} // namespace Kolvaro
