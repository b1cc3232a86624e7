// The View menu's windows on Qt, offscreen: they follow the view-model, draw the results,
// copy and save the curve, save and print the summary.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <vector>

#include "tests/support/PdfPages.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/qt/MainWindow.h"
#include "ui/viewmenu/qt/CurveChartWidget.h"
#include "ui/viewmenu/qt/CurveWindow.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "ui/viewmenu/qt/SummaryWindow.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

class ViewMenuWindowsQtTest : public ::testing::Test {
protected:
    ViewMenuWindowsQtTest()
        : Windows(
              Form,
              [this](QWidget*, SavedFile what) {
                  Asked.push_back(what);
                  return Chosen;
              },
              PrintDevices{[] { return std::optional<PrinterQueue>(); }, {}},
              Settings.filePath("settings.ini")) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.MenuClick(MenuItem::Calc);
    }

    FakeWindowSystem System;
    Form1 Form{System};
    QTemporaryDir Settings; // the curve window's class limits, away from the user's
    QtViewMenuWindows Windows;
    QTemporaryDir Folder;
    QString Chosen; // what the file dialog answers
    std::vector<SavedFile> Asked;
};

TEST_F(ViewMenuWindowsQtTest, CurveWindowShowsTheResultsAndHidesWithThem) {
    EXPECT_EQ(Windows.Curve(), nullptr); // made on first use
    Form.MenuClick(MenuItem::Curve);
    CurveWindow* window = Windows.Curve();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Kolvaro - Grain-Size Curve");
    EXPECT_TRUE(window->Chart().Problem.empty());
    EXPECT_EQ(window->Chart().Points.size(), 8u);
    EXPECT_FALSE(window->grab().isNull());

    // Resizable, with the two commands on its context menu.
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    const QList<QAction*> menu = window->ChartWidget()->actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->text(), "&Copy Picture");
    EXPECT_EQ(menu[1]->text(), "&Save Picture As\u2026");
    EXPECT_EQ(window->CopyButton()->text(), "&Copy");
    EXPECT_EQ(window->SaveButton()->text(), "&Save As\u2026");

    Form.TextChanged(Control::Dia(7), "10"); // an edit of a calculation input
    EXPECT_FALSE(window->isVisible());

    Form.MenuClick(MenuItem::Calc);
    Form.MenuClick(MenuItem::Curve);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Chart().Points.back().Diameter, 10.0) << "the new curve";

    window->close(); // the close box
    EXPECT_FALSE(Windows.Windows().State(ResultWindow::Curve).Visible);
}

TEST_F(ViewMenuWindowsQtTest, CopyAndSaveThePicture) {
    Form.MenuClick(MenuItem::Curve);
    CurveWindow& window = *Windows.Curve();
    window.CopyPicture();
    EXPECT_EQ(QApplication::clipboard()->image().width(), 1350);

    Chosen = Folder.filePath("curve.svg");
    window.SaveButton()->click();
    EXPECT_EQ(Asked, std::vector<SavedFile>{SavedFile::Curve});
    EXPECT_TRUE(QFileInfo(Chosen).size() > 0);

    Chosen = Folder.filePath("missing/curve.png");
    window.SavePictureAs();
    ASSERT_EQ(System.Boxes.size(), 1u);
    EXPECT_EQ(System.Boxes[0].Title, "ERROR");
    EXPECT_EQ(System.Boxes[0].Text, "\r\n\r\nThe curve could not be written to the file " +
                                        Chosen.toStdString() + ": No such file or directory.");

    Chosen.clear(); // cancelled
    window.SavePictureAs();
    EXPECT_EQ(System.Boxes.size(), 1u);
}

TEST_F(ViewMenuWindowsQtTest, SummaryWindowSavesAndPrints) {
    Form.TextChanged(Control::Company, "Acme Drilling Ltd");
    Form.MenuClick(MenuItem::Summary);
    SummaryWindow* window = Windows.Summary();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Kolvaro - Summary");
    EXPECT_EQ(window->PrintButton()->text(), "&Print");
    EXPECT_EQ(window->SaveButton()->text(), "Save as P&DF\u2026");

    Chosen = Folder.filePath("summary.pdf");
    EXPECT_EQ(window->SaveAsPdf(), SummaryOutcome::SavedAsPdf);
    EXPECT_EQ(Asked, std::vector<SavedFile>{SavedFile::SummaryPdf});
    const PdfPages pdf = PdfPages::Load(Chosen.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 2u); // the ten, then the further methods
    EXPECT_NE(pdf.Find(0, "Acme"), nullptr);
    EXPECT_NE(pdf.Find(0, "Geometric"), nullptr);
    EXPECT_NE(pdf.Find(0, "Description"), nullptr) << "the soil's description on the page";

    // No printer: asked whether to save instead; No does nothing more.
    System.Answers.push_back(MessageBoxCode::AnswerNo);
    EXPECT_EQ(window->Print(), SummaryOutcome::NotDone);
    ASSERT_EQ(System.Boxes.size(), 1u);
    EXPECT_EQ(System.Boxes[0].Text,
              "No printer is available. Save the summary as a PDF file instead?");
    EXPECT_EQ(System.Boxes[0].Title, "NO PRINTER");

    Chosen = Folder.filePath("none/summary.pdf");
    System.Answers.push_back(MessageBoxCode::AnswerYes);
    EXPECT_EQ(window->Print(), SummaryOutcome::Failed);
    ASSERT_EQ(System.Boxes.size(), 3u);
    EXPECT_EQ(System.Boxes[2].Text, "\r\n\r\nThe summary could not be written to the file " +
                                        Chosen.toStdString() + ": No such file or directory.");

    Form.TextChanged(Control::Porosity, "0.3");
    EXPECT_FALSE(window->isVisible());
}

// The second unit of K beside cm/s: m/d unless another is chosen; the saved page has it, and
// the water of a run at a given temperature.
TEST_F(ViewMenuWindowsQtTest, SummaryWindowSecondUnitAndWater) {
    Form.SetWaterTemperature("20");
    Form.MenuClick(MenuItem::Calc);
    Form.MenuClick(MenuItem::Summary);
    SummaryWindow* window = Windows.Summary();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ChosenUnit(), ConductivityUnit::MetresPerDay);
    QAbstractButton* feet = window->UnitChoice()->button(2);
    ASSERT_NE(feet, nullptr);
    EXPECT_EQ(feet->text(), "ft/d");
    feet->click();
    EXPECT_EQ(window->ChosenUnit(), ConductivityUnit::FeetPerDay);
    Chosen = Folder.filePath("summary.pdf");
    EXPECT_EQ(window->SaveAsPdf(), SummaryOutcome::SavedAsPdf);
    const PdfPages pdf = PdfPages::Load(Chosen.toStdString());
    ASSERT_EQ(pdf.Pages.size(), 2u); // the ten, then the further methods
    EXPECT_NE(pdf.Find(0, "ft/d)"), nullptr);
    EXPECT_NE(pdf.Find(1, "(ft/d)"), nullptr); // the further methods' column
    EXPECT_EQ(pdf.Find(0, "m/d)"), nullptr);
    EXPECT_NE(pdf.Find(0, "1.0034"), nullptr);
}

// On a screen smaller than a window's own size (the offscreen screen is 800 x 600) the window
// opens within what the screen leaves free, buttons included.
TEST_F(ViewMenuWindowsQtTest, WindowsOpenWithinTheScreen) {
    Form.MenuClick(MenuItem::Curve);
    Form.MenuClick(MenuItem::Summary);
    const struct {
        const char* Name;
        QWidget* Window;
    } rows[] = {{"Curve", Windows.Curve()}, {"Summary", Windows.Summary()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_NE(row.Window, nullptr);
        const QRect free = row.Window->screen()->availableGeometry();
        ASSERT_LT(free.height(), 860) << "a screen smaller than the summary's own height";
        EXPECT_LE(row.Window->width(), free.width());
        EXPECT_LE(row.Window->height(), free.height());
        EXPECT_GT(row.Window->height(), free.height() / 2);
    }
}

TEST_F(ViewMenuWindowsQtTest, MainWindowShowsTheViewMenuAndTheToolTips) {
    MainWindow main(Form);
    EXPECT_TRUE(main.Action(MenuItem::Curve)->isEnabled());
    EXPECT_TRUE(main.Action(MenuItem::Summary)->isEnabled());
    EXPECT_EQ(main.Label(Control::MethodApp(10))->toolTip(),
              "Outside range: U = 5.107 is not below 5");
    EXPECT_EQ(main.Label(Control::MethodApp(7))->toolTip(),
              "Outside range: d50 = 0.488 mm is not a coarse sand (0.5–2 mm)");
    EXPECT_EQ(main.Label(Control::MethodApp(6))->toolTip(),
              "Extrapolated: the first interval gives 22 % of 1/de (more than 20 %) and depends on "
              "the 0 % row's diameter (0.04 mm)");
    main.Field(Control::Dia(0))->setText("0.05");
    EXPECT_FALSE(main.Action(MenuItem::Curve)->isEnabled());
    EXPECT_FALSE(main.Action(MenuItem::Summary)->isEnabled());
    EXPECT_TRUE(main.Action(MenuItem::Calc)->isEnabled());
}

} // namespace
} // namespace Kolvaro
