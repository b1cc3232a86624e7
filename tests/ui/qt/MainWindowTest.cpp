// The Qt main window on the offscreen platform: geometry, real key events, focus, the panel's
// widgets, the menu bar, whether every caption fits its label, the one font of every window
// and message box, and the names that screen readers read.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "calc/MessageBoxCode.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"
#include "twips/qt/QtScreenTwips.h"
#include "ui/fonts/qt/WindowFonts.h"
#include "ui/form/Form1Layout.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtWindowSystem.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        System.Screen = ScreenSizeOf(QGuiApplication::primaryScreen());
        Form.Load();
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void TypeInto(ControlId id, const QString& keys) {
        Window.Field(id)->setFocus();
        QTest::keyClicks(Window.Field(id), keys);
    }
    void PressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    void EnterSample() {
        for (std::size_t i = 0; i < EightRowSample.size(); ++i) {
            TypeInto(Control::Percent(static_cast<int>(i)), EightRowSample[i].Percent);
            TypeInto(Control::Dia(static_cast<int>(i)), EightRowSample[i].Dia);
        }
    }

    FakeWindowSystem System;
    Form1 Form{System};
    MainWindow Window{Form};
};

TEST_F(MainWindowTest, OuterSizeIsFixedAndCentred) {
    const QSize outer(Window.Scale().X(9600), Window.Scale().Y(7800));
    EXPECT_EQ(Window.frameGeometry().size(), outer);
    EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(Window.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(Window.frameGeometry().center().y(), screen.center().y(), 1);
    EXPECT_EQ(Window.windowTitle(), "Kolvaro - Hydraulic Conductivity from Sieve Analysis");
    EXPECT_GE(Window.Client()->height(), Window.Scale().Y(Layout::ClientHeight));
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Company));
}

TEST_F(MainWindowTest, TypedKeysPassTheNumericFilter) {
    TypeInto(Control::Percent(3), "1a-, .5");
    EXPECT_EQ(Window.Field(Control::Percent(3))->text(), "1.5");
    EXPECT_EQ(Form.Text(Control::Percent(3)), "1.5");
    EXPECT_EQ(System.Beeps, 4);
    TypeInto(Control::Company, "Acme, Inc.");
    EXPECT_EQ(Form.Text(Control::Company), "Acme, Inc.");
    EXPECT_EQ(System.Beeps, 4);
}

TEST_F(MainWindowTest, EnterMovesTheRealFocusAndInsertsNothing) {
    TypeInto(Control::CompactionUma, "6");
    PressEnter();
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Percent(0)));
    PressEnter();
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Dia(0)));
    Window.Field(Control::Dia(19))->setFocus();
    PressEnter();
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Company));
    EXPECT_EQ(Window.Field(Control::CompactionUma)->text(), "6");
    EXPECT_EQ(Window.Field(Control::Dia(19))->text(), "");
    EXPECT_EQ(System.Beeps, 0);
}

TEST_F(MainWindowTest, TabFollowsTheTabIndexOrder) {
    Window.Field(Control::CompactionUma)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Percent(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Dia(0)));
    EXPECT_EQ(Form.Focus(), Control::Dia(0));
}

TEST_F(MainWindowTest, PanelWidgetsAndPrintFollowTheResults) {
    QAction* print = Window.Action(MenuItem::Print);
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(Window.Label(Control::HydConduct(1))->isVisible());
    EXPECT_FALSE(Window.CheckBox(Control::PrintLogo)->isVisible());

    EnterSample();
    Window.Action(MenuItem::Calc)->trigger();
    EXPECT_TRUE(System.Boxes.empty());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(Window.Label(Control::HydConduct(1))->isVisible());
    EXPECT_EQ(Window.Label(Control::HydConduct(1))->text(), "1.59E-02");
    EXPECT_EQ(Window.Label(Control::HydConduct(9))->text(), "N/A");
    EXPECT_EQ(Window.Label(Control::SandPercent)->text(), "97%");
    EXPECT_TRUE(Window.CheckBox(Control::PrintChk(1))->isVisible());
    EXPECT_FALSE(Window.CheckBox(Control::PrintChk(9))->isEnabled());
    EXPECT_TRUE(Window.CheckBox(Control::PrintLogo)->isChecked());

    QTest::mouseClick(Window.CheckBox(Control::PrintChk(2)), Qt::LeftButton);
    EXPECT_TRUE(Form.Checked(Control::PrintChk(2)));

    TypeInto(Control::Dia(0), "1");
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(Window.Label(Control::HydConduct(1))->isVisible());
    EXPECT_FALSE(Window.Label(Control::ResultsLabel(1))->isVisible());
    EXPECT_FALSE(Window.CheckBox(Control::PrintChk(2))->isVisible());
}

TEST_F(MainWindowTest, AnInsertedTextReachesTheFormUnfiltered) {
    QLineEdit* field = Window.Field(Control::Porosity);
    field->setFocus();
    field->insert("0,3x"); // as an input method may; every paste route goes through the form
    EXPECT_EQ(Form.Text(Control::Porosity), "0,3x");
    EXPECT_EQ(System.Beeps, 0);
}

TEST_F(MainWindowTest, ClearInputsEmptiesTheWidgets) {
    EnterSample();
    TypeInto(Control::SampleID, "B-7");
    Window.Action(MenuItem::Calc)->trigger();
    System.Answers = {MessageBoxCode::AnswerYes};
    Window.Action(MenuItem::Clear)->trigger();
    EXPECT_EQ(Window.Field(Control::SampleID)->text(), "");
    EXPECT_EQ(Window.Field(Control::Dia(7))->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::SampleID));
    EXPECT_FALSE(Window.Action(MenuItem::Print)->isEnabled());
}

TEST_F(MainWindowTest, MenuBarHasFileCalculateViewOptionsAndHelp) {
    const QList<QAction*> top = Window.menuBar()->actions();
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0]->text(), "&File");
    QStringList file;
    for (const QAction* action : top[0]->menu()->actions())
        file << (action->isSeparator() ? "-"
                                       : action->text() + " " + action->shortcut().toString());
    EXPECT_EQ(file,
              QStringList({"&New Sample Ctrl+N", "&Open Sample\u2026 Ctrl+O", "&Import\u2026 ",
                           "&Save Sample Ctrl+S", "Save Sample &As\u2026 ", "-", "&Print ",
                           "Save Report as P&DF\u2026 ", "&Clear Inputs ", "-", "E&xit "}));
    EXPECT_EQ(top[1]->text(), "&Calculate");
    EXPECT_EQ(top[1]->menu(), nullptr);
    EXPECT_EQ(top[1], Window.Action(MenuItem::Calc));
    // The View menu sits between Calculate and Help; the others keep their places and keys.
    EXPECT_EQ(top[2]->text(), "&View");
    // Samples, after a separator, only once an import has held samples.
    ASSERT_EQ(top[2]->menu()->actions().size(), 5);
    EXPECT_TRUE(top[2]->menu()->actions()[3]->isSeparator());
    EXPECT_EQ(top[2]->menu()->actions()[4], Window.Action(MenuItem::Samples));
    EXPECT_EQ(Window.Action(MenuItem::Samples)->text(), "Sa&mples");
    EXPECT_FALSE(Window.Action(MenuItem::Samples)->isEnabled());
    EXPECT_EQ(top[2]->menu()->actions()[0], Window.Action(MenuItem::Curve));
    EXPECT_EQ(Window.Action(MenuItem::Curve)->text(), "Grain-Size &Curve");
    EXPECT_EQ(Window.Action(MenuItem::Summary)->text(), "&Summary");
    EXPECT_EQ(top[2]->menu()->actions()[2], Window.Action(MenuItem::AllMethods));
    EXPECT_EQ(Window.Action(MenuItem::AllMethods)->text(), "&All Methods");
    // Options, with the water temperature, before Help.
    EXPECT_EQ(top[3]->text(), "&Options");
    ASSERT_EQ(top[3]->menu()->actions().size(), 1);
    EXPECT_EQ(top[3]->menu()->actions()[0], Window.Action(MenuItem::WaterTemperature));
    EXPECT_EQ(Window.Action(MenuItem::WaterTemperature)->text(), "&Water Temperature\u2026");
    EXPECT_EQ(top[4]->text(), "&Help");
    EXPECT_EQ(top[4]->menu()->actions().size(), 4);
    EXPECT_EQ(Window.Action(MenuItem::Disclaimer)->text(), "&License Agreement && Disclaimer");
}

TEST_F(MainWindowTest, SaveReportAsPdfFollowsPrint) {
    QAction* pdf = Window.Action(MenuItem::SaveReportPdf);
    EXPECT_FALSE(pdf->isEnabled());
    EnterSample();
    Window.Action(MenuItem::Calc)->trigger();
    EXPECT_TRUE(pdf->isEnabled());
    TypeInto(Control::Dia(0), "1");
    EXPECT_FALSE(pdf->isEnabled());
}

// The window with the sample-file commands bound to files in memory.
class MainWindowFilesTest : public MainWindowTest {
protected:
    MainWindowFilesTest() { Form.SetSampleFiles(&Files); }
    FakeSampleFiles Files;
};

TEST_F(MainWindowFilesTest, ShortcutsTitleAndTheMark) {
    const std::string caption = Layout::WindowCaption;
    TypeInto(Control::Percent(0), "0");
    Files.Answers = {"/lab/a.csv"};
    QTest::keyClick(Window.Field(Control::Percent(0)), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Files.Dialogs, std::vector<std::string>{"save "});
    EXPECT_EQ(Files.Files["/lab/a.csv"], "# Kolvaro sample\n% Finer,Grain Dia. (mm)\n0,\n");
    EXPECT_EQ(Window.windowTitle().toStdString(), "a.csv - " + caption);
    EXPECT_EQ(System.Beeps, 0) << "a shortcut is no typed character";

    TypeInto(Control::Dia(0), "5");
    EXPECT_EQ(Window.windowTitle().toStdString(), "a.csv* - " + caption);
    Files.Files["/lab/b.txt"] = "# Company: Lab [*] 7\n1,2\n";
    Files.Answers = {"/lab/b.txt"};
    System.Answers = {MessageBoxCode::AnswerNo};
    QTest::keyClick(Window.Field(Control::Dia(0)), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(System.Boxes.size(), 1u);
    EXPECT_EQ(Window.windowTitle().toStdString(), "b.txt - " + caption);
    EXPECT_EQ(Window.Field(Control::Company)->text(), "Lab [*] 7");
    EXPECT_EQ(Window.Field(Control::Percent(0))->text(), "1");
    EXPECT_EQ(Window.Field(Control::Dia(0))->text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), Window.Field(Control::Percent(0)));
}

TEST_F(MainWindowFilesTest, ClosingAskedAndCancelledKeepsTheWindow) {
    Files.Answers = {"/lab/a.csv"};
    Window.Action(MenuItem::SaveSampleAs)->trigger();
    TypeInto(Control::Company, "Acme");
    System.Answers = {MessageBoxCode::AnswerCancel};
    EXPECT_FALSE(Window.close());
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(System.Ends, 0);
    EXPECT_EQ(System.Boxes.at(0).Text, "\r\n\r\nSave the changes to a.csv?");
}

TEST_F(MainWindowFilesTest, ADroppedFileOpens) {
    Files.Files["/lab/dropped.csv"] = "# Sample ID: D-1\n0,0.1\n100,0.2\n";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/lab/dropped.csv")});
    data.setText("/lab/dropped.csv");
    QLineEdit* target = Window.Field(Control::SampleDate);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Window.Field(Control::SampleID)->text(), "D-1");
    EXPECT_EQ(target->text(), "") << "the file's name is not pasted into the field";
    EXPECT_EQ(Window.Field(Control::Dia(1))->text(), "0.2");
}

TEST_F(MainWindowFilesTest, CtrlVPastesALabTableIntoTheRows) {
    QGuiApplication::clipboard()->setText("Sieve (mm)\t% Passing\n0.2\t100\n0.1\t0\n");
    TypeInto(Control::Dia(3), "");
    QTest::keyClick(Window.Field(Control::Dia(3)), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Window.Field(Control::Percent(3))->text(), "0");
    EXPECT_EQ(Window.Field(Control::Dia(3))->text(), "0.1");
    EXPECT_EQ(Window.Field(Control::Percent(4))->text(), "100");
    EXPECT_EQ(Window.Field(Control::Dia(4))->text(), "0.2");
    EXPECT_EQ(System.Beeps, 0);
    EXPECT_TRUE(System.Boxes.empty());
}

// The pan's diameter field is there only for a sample of masses whose pan holds soil: the
// assumed value shown greyed, a typed one moving the 0 % row, gone again with the masses.
TEST_F(MainWindowFilesTest, ThePanDiameterFieldFollowsTheSampleOfMasses) {
    Files.Files["/lab/finer.csv"] = "0,0.1\n100,0.2\n";
    Files.Files["/lab/m.csv"] = "Sieve (mm),Retained (g)\n2,0\n1,50\n0.3,25\nPan,25\n";
    Files.Answers = {"/lab/finer.csv"};
    Window.Action(MenuItem::OpenSample)->trigger();
    EXPECT_EQ(Window.PanDiameterField(), nullptr) << "a window of % finer is as it was";

    Files.Answers = {"/lab/m.csv"};
    Window.Action(MenuItem::OpenSample)->trigger();
    QLineEdit* pan = Window.PanDiameterField();
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_TRUE(Window.PanDiameterLabel()->isVisible());
    EXPECT_EQ(Window.PanDiameterLabel()->text(), "Pan Diameter (mm):");
    EXPECT_EQ(pan->text(), "");
    EXPECT_EQ(pan->placeholderText(), "0.15");
    EXPECT_EQ(Window.Field(Control::Dia(0))->text(), "0.15");
    // Clear of the water line and the logo box's caption, inside the window.
    const QRect water = Window.Scale().Rect(Layout::WaterCaptionBounds);
    EXPECT_LE(pan->geometry().right(), water.right());
    EXPECT_GE(Window.PanDiameterLabel()->geometry().left(),
              Window.Label(Control::PrintLogoCaption)->geometry().right());
    EXPECT_TRUE(Window.Client()->rect().contains(pan->geometry()));

    pan->setFocus();
    QTest::keyClicks(pan, "0.1");
    EXPECT_EQ(Form.PanDiameterText(), "0.1");
    EXPECT_EQ(Window.Field(Control::Dia(0))->text(), "0.1");
    EXPECT_EQ(Window.windowTitle().toStdString(), "m.csv* - " + std::string(Layout::WindowCaption));
    QTest::keyClick(pan, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Files.Files["/lab/m.csv"],
              "# Pan Diameter (mm): 0.1\nSieve (mm),Retained (g)\n2,0\n1,50\n0.3,25\nPan,25\n");

    TypeInto(Control::Percent(1), "1"); // a sieve row typed over: no masses any more
    EXPECT_FALSE(pan->isVisible());
    EXPECT_FALSE(Window.PanDiameterLabel()->isVisible());
}

TEST_F(MainWindowTest, EveryWindowAndMessageBoxUsesTheWindowFont) {
    const QFont font = DefaultWindowFont();
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSizeF(), font.pointSizeF());
    EXPECT_EQ(QFontInfo(Window.menuBar()->font()).family(), "Liberation Sans");

    QtWindowSystem system;
    system.SetDialogParent(&Window);
    struct Seen {
        QString Text, Button;
        qreal Points = 0;
        int Width = 0, TitleWidth = 0;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        seen.Text = QFontInfo(text->font()).family();
        seen.Points = text->font().pointSizeF();
        seen.Button = QFontInfo(box->button(QMessageBox::No)->font()).family();
        QFont bold = box->font();
        bold.setBold(true);
        seen.Width = box->width();
        seen.TitleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(system.ShowMessageBox("\r\n\r\nAre you sure you want\r\nto clear all inputs?",
                                    "CLEAR INPUTS?", 292),
              MessageBoxCode::AnswerNo);
    EXPECT_EQ(seen.Text, "Liberation Sans");
    EXPECT_EQ(seen.Points, font.pointSizeF());
    EXPECT_EQ(seen.Button, "Liberation Sans");
    // Wide enough for a window manager to write the whole title beside its title-bar buttons.
    EXPECT_GE(seen.Width, seen.TitleWidth + 120);
}

// The bold captions ask for their substitute straight away when "MS Sans Serif" is not
// installed: the face, its size and every caption's width are those that asking for
// "MS Sans Serif" itself gives.
TEST_F(MainWindowTest, BoldCaptionsKeepTheFaceOfMsSansSerif) {
    QFont asked(QStringLiteral("MS Sans Serif"));
    asked.setPointSizeF(Layout::BoldFontPoints);
    asked.setBold(true);
    const QFont bold = BoldCaptionFont();
    const QFontInfo askedInfo(asked), boldInfo(bold);
    EXPECT_EQ(boldInfo.family(), askedInfo.family());
    EXPECT_EQ(boldInfo.styleName(), askedInfo.styleName());
    EXPECT_EQ(boldInfo.pixelSize(), askedInfo.pixelSize());
    EXPECT_EQ(boldInfo.bold(), askedInfo.bold());
    const QFontMetrics askedMetrics(asked), boldMetrics(bold);
    EXPECT_EQ(boldMetrics.height(), askedMetrics.height());
    EXPECT_EQ(boldMetrics.ascent(), askedMetrics.ascent());
    int bolds = 0;
    for (const LabelLayout& layout : Layout::Labels()) {
        if (!layout.Bold)
            continue;
        ++bolds;
        const QString caption = Window.Label(layout.Id)->text();
        EXPECT_EQ(boldMetrics.boundingRect(QRect(), 0, caption),
                  askedMetrics.boundingRect(QRect(), 0, caption))
            << caption.toStdString();
        EXPECT_EQ(Window.Label(layout.Id)->font(), bold) << caption.toStdString();
    }
    EXPECT_GT(bolds, 10);
}

TEST_F(MainWindowTest, ScreenReadersReadEveryFieldAndBoxByItsCaption) {
    const struct {
        ControlId Id;
        const char* Name;
    } rows[] = {
        {Control::Company, "Company"},
        {Control::SampleInterval, "Sample Interval"},
        {Control::Porosity, "Measured Porosity"},
        {Control::CompactionUma, "Compaction (Uma)"},
        {Control::Percent(0), "% Finer, row 1"},
        {Control::Dia(20), "Grain Dia. (mm), row 21"},
        {Control::PrintChk(1), "Print Hazen"},
        {Control::PrintChk(10), "Print USBR"},
        {Control::PrintLogo, "Brevant Logo"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Control::Name(row.Id));
        EXPECT_EQ(Window.Widget(row.Id)->accessibleName().toStdString(), row.Name);
    }
    for (ControlId id = Control::Company; id <= Control::PrintLogo; ++id)
        EXPECT_FALSE(Window.Widget(id)->accessibleName().isEmpty()) << Control::Name(id);
}

// With the substitute fonts every caption must show whole, aligned as the layout says.
void ExpectEveryCaptionWhole(const MainWindow& window) {
    for (const LabelLayout& layout : Layout::Labels()) {
        const QLabel* label = window.Label(layout.Id);
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(Control::Name(layout.Id) + " " + label->text().toStdString());
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                  static_cast<int>(label->alignment()) |
                                                      (layout.WordWrap ? Qt::TextWordWrap : 0),
                                                  label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
        const QRect table = window.Scale().Rect(layout.Bounds);
        switch (layout.Align) {
        case Alignment::Left:
            EXPECT_EQ(label->geometry().left(), table.left());
            break;
        case Alignment::Right:
            EXPECT_EQ(label->geometry().right(), table.right());
            break;
        case Alignment::Centre:
            EXPECT_NEAR(label->geometry().center().x(), table.center().x(), 1);
            break;
        }
    }
}

TEST_F(MainWindowTest, EveryCaptionShowsWhole) {
    EnterSample();
    Window.Action(MenuItem::Calc)->trigger();
    ExpectEveryCaptionWhole(Window);
}

TEST_F(MainWindowTest, AHundredPercentShowsAllItsDigits) {
    TypeInto(Control::Percent(0), "0");
    TypeInto(Control::Dia(0), "0.1");
    TypeInto(Control::Percent(1), "100");
    TypeInto(Control::Dia(1), "0.2");
    Window.Action(MenuItem::Calc)->trigger();
    ASSERT_EQ(Window.Label(Control::SandPercent)->text(), "100%");
    ExpectEveryCaptionWhole(Window);
}

} // namespace
} // namespace Kolvaro
