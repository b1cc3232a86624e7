// The Qt main window on the offscreen platform: geometry, real key events, focus, the panel's
// widgets, the menu bar and whether every caption fits its label.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/form/Form1Layout.h"
#include "ui/qt/MainWindow.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const TwipsScale scale{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
        System.Screen = {scale.TwipsX(screen->geometry().width()),
                         scale.TwipsY(screen->geometry().height())};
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

TEST_F(MainWindowTest, PasteReachesTheFormUnfiltered) {
    QLineEdit* field = Window.Field(Control::Porosity);
    field->setFocus();
    field->insert("0,3x"); // as a paste from the context menu does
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

TEST_F(MainWindowTest, MenuBarHasFileCalculateViewAndHelp) {
    const QList<QAction*> top = Window.menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[0]->menu()->actions().size(), 3);
    EXPECT_EQ(top[1]->text(), "&Calculate");
    EXPECT_EQ(top[1]->menu(), nullptr);
    EXPECT_EQ(top[1], Window.Action(MenuItem::Calc));
    // The View menu sits between Calculate and Help; the others keep their places and keys.
    EXPECT_EQ(top[2]->text(), "&View");
    ASSERT_EQ(top[2]->menu()->actions().size(), 2);
    EXPECT_EQ(top[2]->menu()->actions()[0], Window.Action(MenuItem::Curve));
    EXPECT_EQ(Window.Action(MenuItem::Curve)->text(), "Grain-Size &Curve");
    EXPECT_EQ(Window.Action(MenuItem::Summary)->text(), "&Summary");
    EXPECT_EQ(top[3]->text(), "&Help");
    EXPECT_EQ(top[3]->menu()->actions().size(), 4);
    EXPECT_EQ(Window.Action(MenuItem::Disclaimer)->text(), "&License Agreement && Disclaimer");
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
