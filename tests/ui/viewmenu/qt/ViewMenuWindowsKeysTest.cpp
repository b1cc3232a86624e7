// The curve and summary windows with the keyboard, offscreen: Enter presses the focused
// button or else the default one, which is the one marked; Esc closes the window. And the
// curve window's least size, in which it draws the curve.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"
#include "ui/viewmenu/qt/CurveChartWidget.h"
#include "ui/viewmenu/qt/CurveWindow.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "ui/viewmenu/qt/SummaryWindow.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

class ViewMenuWindowsKeysTest : public ::testing::Test {
protected:
    ViewMenuWindowsKeysTest()
        : Windows(
              Form,
              [this](QWidget*, SavedFile what) {
                  Asked.push_back(what == SavedFile::Curve ? "Save Curve As"
                                                           : "Save Summary as PDF");
                  return QString(); // cancelled
              },
              PrintDevices{[] { return std::optional<PrinterQueue>(); }, {}},
              Settings.filePath("settings.ini")) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.MenuClick(MenuItem::Calc);
        Form.MenuClick(MenuItem::Curve);
        Form.MenuClick(MenuItem::Summary);
        QApplication::clipboard()->clear();
    }

    // Shows the window as the active one, so that the focus moves as on a desktop.
    static void Activate(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool Copied() const { return !QApplication::clipboard()->image().isNull(); }

    FakeWindowSystem System;
    Form1 Form{System};
    QTemporaryDir Settings; // the curve window's class limits, away from the user's
    QtViewMenuWindows Windows;
    QStringList Asked; // the file dialogs' titles
};

// Each button with the focus: Enter (and the keypad's Enter) presses it, and it is the one
// marked as the default.
TEST_F(ViewMenuWindowsKeysTest, EnterPressesTheFocusedButtonWhichIsMarked) {
    CurveWindow& curve = *Windows.Curve();
    SummaryWindow& summary = *Windows.Summary();
    struct Row {
        const char* Name;
        QWidget* Window;
        QPushButton* Button;
        Qt::Key Key;
        std::function<bool()> Pressed;
    };
    const Row rows[] = {
        {"Copy", &curve, curve.CopyButton(), Qt::Key_Return, [&] { return Copied(); }},
        {"Save As", &curve, curve.SaveButton(), Qt::Key_Enter,
         [&] { return Asked == QStringList{"Save Curve As"}; }},
        {"Print", &summary, summary.PrintButton(), Qt::Key_Return,
         [&] { return System.Boxes.size() == 1 && System.Boxes[0].Title == "NO PRINTER"; }},
        {"Save as PDF", &summary, summary.SaveButton(), Qt::Key_Enter,
         [&] { return Asked == QStringList{"Save Summary as PDF"}; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Asked.clear();
        System.Boxes.clear();
        System.Answers.push_back(MessageBoxCode::AnswerNo); // to "save as PDF instead?"
        QApplication::clipboard()->clear();
        Activate(*row.Window);
        row.Button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), row.Button);
        for (QPushButton* button : row.Window->findChildren<QPushButton*>())
            EXPECT_EQ(button->isDefault(), button == row.Button) << button->text().toStdString();
        QTest::keyClick(row.Button, row.Key);
        EXPECT_TRUE(row.Pressed());
        EXPECT_TRUE(row.Window->isVisible());
    }
}

// With the focus on no button, Enter presses the default button, which is then the marked one:
// Copy in the curve window, Save as PDF… (which asks before it writes) in the summary's.
TEST_F(ViewMenuWindowsKeysTest, EnterElsewhereInTheWindowPressesTheDefaultButton) {
    CurveWindow& curve = *Windows.Curve();
    Activate(curve);
    EXPECT_EQ(QApplication::focusWidget(), curve.CopyButton()) << "the first focus";
    curve.SaveButton()->setFocus();
    EXPECT_FALSE(curve.CopyButton()->isDefault());
    curve.SaveButton()->clearFocus(); // the mark goes back to the default button
    EXPECT_TRUE(curve.CopyButton()->isDefault());
    EXPECT_FALSE(curve.SaveButton()->isDefault());
    QTest::keyClick(curve.ChartWidget(), Qt::Key_Return);
    EXPECT_TRUE(Copied());
    EXPECT_TRUE(Asked.isEmpty());

    SummaryWindow& summary = *Windows.Summary();
    Activate(summary);
    EXPECT_EQ(QApplication::focusWidget(), summary.SaveButton()) << "the first focus";
    EXPECT_TRUE(summary.SaveButton()->isDefault());
    EXPECT_FALSE(summary.PrintButton()->isDefault());
    summary.SaveButton()->clearFocus();
    QTest::keyClick(summary.Preview(), Qt::Key_Enter);
    EXPECT_EQ(Asked, QStringList{"Save Summary as PDF"});
    EXPECT_TRUE(System.Boxes.empty()) << "nothing printed";
}

TEST_F(ViewMenuWindowsKeysTest, EscClosesEitherWindowAsItsCloseBoxDoes) {
    const struct {
        const char* Name;
        ResultWindow Which;
        QWidget* Window;
        QWidget* Focus;
    } rows[] = {
        {"Curve", ResultWindow::Curve, Windows.Curve(), Windows.Curve()->SaveButton()},
        {"Summary", ResultWindow::Summary, Windows.Summary(), Windows.Summary()->PrintButton()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Activate(*row.Window);
        row.Focus->setFocus();
        QTest::keyClick(row.Focus, Qt::Key_Escape);
        EXPECT_FALSE(row.Window->isVisible());
        EXPECT_FALSE(Windows.Windows().State(row.Which).Visible) << "the View menu knows";
    }
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(System.Boxes.empty());
}

// Asked for 400 x 300, the curve window keeps the size in which it still draws the curve.
TEST_F(ViewMenuWindowsKeysTest, CurveWindowIsNoSmallerThanTheCurveNeeds) {
    CurveWindow& curve = *Windows.Curve();
    Activate(curve);
    curve.resize(400, 300);
    curve.resize(1, 1);
    QApplication::processEvents();
    CurveChartWidget& chart = *curve.ChartWidget();
    EXPECT_EQ(chart.size(), chart.minimumSizeHint()) << "shrunk as far as it goes";
    EXPECT_GE(curve.height(), 300);
    const QImage drawn = chart.grab().toImage();
    const QRgb blue = QColor(20, 70, 160).rgb();
    bool curveShown = false;
    for (int y = 0; y < drawn.height() && !curveShown; ++y)
        for (int x = 0; x < drawn.width() && !curveShown; ++x)
            curveShown = drawn.pixel(x, y) == blue;
    EXPECT_TRUE(curveShown) << "the curve, not \"The window is too small to draw the curve.\"";
}

} // namespace
} // namespace Kolvaro
