// View > All Methods on Qt, offscreen: the window follows the results as the other View
// windows do, lists the twenty methods, sorts by a header click, copies the table as shown,
// and has the keys and names of the curve and summary windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/viewmenu/qt/AllMethodsWindow.h"
#include "ui/viewmenu/qt/CommandButtonKeys.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"
#include "ui/viewmenu/qt/SummaryWindow.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

class AllMethodsWindowTest : public ::testing::Test {
protected:
    AllMethodsWindowTest()
        : Windows(
              Form, [](QWidget*, SavedFile) { return QString(); },
              PrintDevices{[] { return std::optional<PrinterQueue>(); }, {}}) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.MenuClick(MenuItem::Calc);
    }

    QString Shown(int row, AllMethodsColumn column) const {
        const QTableView& view = *Windows.AllMethods()->View();
        return view.model()->index(row, static_cast<int>(column)).data().toString();
    }

    FakeWindowSystem System;
    Form1 Form{System};
    QtViewMenuWindows Windows;
};

TEST_F(AllMethodsWindowTest, ListsTheTwentyAndFollowsTheResults) {
    EXPECT_EQ(Windows.AllMethods(), nullptr); // made on first use
    Form.MenuClick(MenuItem::AllMethods);
    AllMethodsWindow* window = Windows.AllMethods();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Kolvaro - All Methods");
    EXPECT_EQ(window->View()->model()->rowCount(), 20);
    EXPECT_EQ(window->View()->model()->columnCount(), AllMethodsColumnCount);
    EXPECT_EQ(window->View()->model()->headerData(2, Qt::Horizontal).toString(), "K (cm/s)");
    EXPECT_EQ(Shown(0, AllMethodsColumn::Method), "Hazen");
    EXPECT_EQ(Shown(0, AllMethodsColumn::K), "1.59E-02");
    EXPECT_EQ(Shown(10, AllMethodsColumn::Method), "Hazen simplified");
    EXPECT_EQ(Shown(19, AllMethodsColumn::Method), "Shepherd");
    EXPECT_FALSE(window->grab().isNull());

    Form.TextChanged(Control::Dia(7), "10"); // an edit hides the results and the window
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Form.MenuViewEnabled());
    Form.MenuClick(MenuItem::AllMethods); // disabled: nothing
    EXPECT_FALSE(window->isVisible());

    Form.MenuClick(MenuItem::Calc);
    Form.MenuClick(MenuItem::AllMethods);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(Shown(18, AllMethodsColumn::K), "2.06E-02") << "the new results"; // GM

    window->close(); // the close box
    EXPECT_FALSE(Windows.Windows().State(ResultWindow::AllMethods).Visible);
}

TEST_F(AllMethodsWindowTest, AHeaderClickSortsAndCopyTakesTheOrderShown) {
    Form.MenuClick(MenuItem::AllMethods);
    AllMethodsWindow& window = *Windows.AllMethods();
    QHeaderView& header = *window.View()->horizontalHeader();
    const int kColumn = static_cast<int>(AllMethodsColumn::K);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(kColumn) + 5, header.height() / 2));
    const bool ascending = header.sortIndicatorOrder() == Qt::AscendingOrder;
    EXPECT_EQ(header.sortIndicatorSection(), kColumn);
    double previous = ascending ? 0.0 : 1e300;
    for (int row = 0; row < 19; ++row) { // Uma's N/A last
        const double k = Shown(row, AllMethodsColumn::K).toDouble();
        EXPECT_TRUE(ascending ? k >= previous : k <= previous) << row;
        previous = k;
    }
    EXPECT_EQ(Shown(19, AllMethodsColumn::K), "N/A");

    QApplication::clipboard()->clear();
    window.CopyButton()->click();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "No.\tMethod\tK (cm/s)\tK (m/d)\tde (mm)\tVerdict\tReason\tReference");
    for (int row = 0; row < 20; ++row) {
        const QStringList cells = lines[row + 1].split('\t');
        ASSERT_EQ(cells.size(), AllMethodsColumnCount) << row;
        EXPECT_EQ(cells[1], Shown(row, AllMethodsColumn::Method));
        EXPECT_EQ(cells[2], Shown(row, AllMethodsColumn::K));
    }
}

TEST_F(AllMethodsWindowTest, EnterCopiesEscClosesAndThePartsHaveNames) {
    Form.MenuClick(MenuItem::AllMethods);
    AllMethodsWindow& window = *Windows.AllMethods();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.Keyboard().EnterButton(), window.CopyButton());
    EXPECT_TRUE(window.CopyButton()->isDefault());
    EXPECT_EQ(window.CopyButton()->text(), "&Copy");
    EXPECT_EQ(window.View()->accessibleName(), "All methods");
    EXPECT_FALSE(window.View()->accessibleDescription().isEmpty());

    // Enter with the focus on the table copies too.
    window.View()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(window.View(), Qt::Key_Return);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("No.\tMethod\t"));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Windows.Windows().State(ResultWindow::AllMethods).Visible);
}

TEST_F(AllMethodsWindowTest, TheSummaryWindowChoosesTheMeansSet) {
    Form.MenuClick(MenuItem::Summary);
    SummaryWindow& summary = *Windows.Summary();
    EXPECT_EQ(summary.MeanOver(), MeanSet::Ten); // the ten by default
    EXPECT_EQ(summary.SummaryInput().MeanOver, MeanSet::Ten);
    summary.MeanOverAllBox()->click();
    EXPECT_EQ(summary.SummaryInput().MeanOver, MeanSet::All);
    EXPECT_EQ(summary.MeanOverAllBox()->text(), "Mean over &all twenty methods");
}

} // namespace
} // namespace Kolvaro
