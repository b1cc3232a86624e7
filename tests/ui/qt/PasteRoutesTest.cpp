// Every paste route of a numeric field on Qt goes through the form: the paste keys, Shift+Insert
// and the context menu's Paste (the middle button's route is the desktop test's); and the
// save-changes box answers Cancel to Enter.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "calc/MessageBoxCode.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtWindowSystem.h"
#include "ui/qt/TablePaste.h"

namespace Kolvaro {
namespace {

using namespace Testing;

// The QApplication is MainWindowTest.cpp's, of the same test program.

class PasteRoutesTest : public ::testing::Test {
protected:
    PasteRoutesTest() {
        Form.Load();
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    FakeWindowSystem System;
    Form1 Form{System};
    MainWindow Window{Form};
};

// The context menu's Paste, chosen as the user chooses it.
void ContextMenuPaste(QLineEdit* field) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (TablePaste::IsPasteAction(*action)) {
                EXPECT_TRUE(action->isEnabled());
                chosen = true;
                action->trigger();
            }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    // A field's own menu pops up without waiting for the choice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; }, 2000));
}

struct Route {
    const char* Name;
    std::function<void(QLineEdit*)> Paste;
};

const Route Routes[] = {
    {"CtrlV", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); }},
    {"ShiftInsert", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"ContextMenu", ContextMenuPaste},
};

TEST_F(PasteRoutesTest, EveryRouteIsTheFormsPaste) {
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.Name);
        Form.MenuClick(MenuItem::NewSample);
        System.Beeps = 0;
        QLineEdit* percent = Window.Field(Control::Percent(1));
        percent->setFocus();

        QGuiApplication::clipboard()->setText("0\t0.1\n100\t0.4\n"); // a table
        route.Paste(percent);
        EXPECT_EQ(Form.Text(Control::Percent(1)), "0");
        EXPECT_EQ(Window.Field(Control::Dia(2))->text(), "0.4");

        QGuiApplication::clipboard()->setText("12.5\t0.15"); // a row
        route.Paste(percent);
        EXPECT_EQ(percent->text(), "12.5");
        EXPECT_EQ(Window.Field(Control::Dia(1))->text(), "0.15");

        QGuiApplication::clipboard()->setText("2.5\n"); // a value, at the cursor
        percent->setCursorPosition(0);
        route.Paste(percent);
        EXPECT_EQ(percent->text(), "2.512.5");

        QGuiApplication::clipboard()->setText("0,3x"); // refused with a beep
        QLineEdit* porosity = Window.Field(Control::Porosity);
        porosity->setFocus();
        route.Paste(porosity);
        EXPECT_EQ(porosity->text(), "");
        EXPECT_EQ(System.Beeps, 1);

        QGuiApplication::clipboard()->setText("Acme, Ltd."); // any text in the sample block
        QLineEdit* company = Window.Field(Control::Company);
        company->setFocus();
        company->clear();
        route.Paste(company);
        EXPECT_EQ(Form.Text(Control::Company), "Acme, Ltd.");
        EXPECT_TRUE(System.Boxes.empty());
    }
}

TEST_F(PasteRoutesTest, EnterInTheSaveChangesBoxIsCancel) {
    QtWindowSystem system;
    system.SetDialogParent(&Window);
    QString defaultButton;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->defaultButton(), nullptr);
        defaultButton = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(system.ShowMessageBox("\r\n\r\nSave the changes to a.csv?", "SAVE CHANGES?",
                                    MessageBoxCode::YesNoCancel + MessageBoxCode::Question +
                                        MessageBoxCode::DefaultButton3),
              MessageBoxCode::AnswerCancel);
    EXPECT_EQ(defaultButton, "Cancel");
}

} // namespace
} // namespace Kolvaro
