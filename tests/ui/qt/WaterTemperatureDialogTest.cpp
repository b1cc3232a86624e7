// Options > Water Temperature on the offscreen platform: the dialog's default, the typed
// temperature, the refusal of one that is none, and the line below the results panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc/WaterTemperatureText.h"
#include "tests/ui/form/Form1Fakes.h"
#include "twips/qt/QtScreenTwips.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/WaterTemperatureDialog.h"

namespace Kolvaro {
namespace {

using namespace Testing;

// The QApplication of this binary is MainWindowTest.cpp's.

void PressOk(WaterTemperatureDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

TEST(WaterTemperatureDialog, TheFixedWaterIsTheDefault) {
    WaterTemperatureDialog dialog("");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Water Temperature");
    EXPECT_EQ(dialog.FixedButton()->text(), "Use the program's fixed water (ν = 1.14 mm²/s)");
    EXPECT_TRUE(dialog.FixedButton()->isChecked());
    EXPECT_FALSE(dialog.TemperatureButton()->isChecked());
    EXPECT_EQ(dialog.TemperatureField()->text(), "");
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), "");
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST(WaterTemperatureDialog, TypingATemperatureChoosesIt) {
    WaterTemperatureDialog dialog("");
    dialog.show();
    QTest::keyClicks(dialog.TemperatureField(), " 12.5 ");
    EXPECT_TRUE(dialog.TemperatureButton()->isChecked());
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), "12.5");

    // Opened again on that temperature; choosing the fixed water gives the empty text.
    WaterTemperatureDialog again("12.5");
    again.show();
    EXPECT_TRUE(again.TemperatureButton()->isChecked());
    EXPECT_EQ(again.TemperatureField()->text(), "12.5");
    again.FixedButton()->click();
    PressOk(again);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(again.Chosen(), "");
}

TEST(WaterTemperatureDialog, OkRefusesATemperatureThatIsNone) {
    for (const char* text : {"0", "-5", "101", "abc", "1e400", ""}) {
        SCOPED_TRACE(text);
        WaterTemperatureDialog dialog("");
        dialog.show();
        dialog.TemperatureButton()->click();
        dialog.TemperatureField()->setText(text);
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_FALSE(dialog.ProblemLabel()->isHidden());
        std::string problem = WaterTemperatureProblem(text);
        problem[0] = 'T';
        EXPECT_EQ(dialog.ProblemLabel()->text().toStdString(), problem + ".");
        // Typing again puts the message away; a temperature in range closes the dialog.
        dialog.TemperatureField()->selectAll();
        QTest::keyClicks(dialog.TemperatureField(), "8");
        EXPECT_TRUE(dialog.ProblemLabel()->isHidden());
        PressOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Chosen(), "8");
    }
}

TEST(WaterTemperatureDialog, TheWindowNamesTheWaterBelowThePanel) {
    FakeWindowSystem system;
    system.Screen = ScreenSizeOf(QGuiApplication::primaryScreen());
    Form1 form(system);
    MainWindow window(form);
    form.Load();
    window.show();
    EnterRows(form, EightRowSample);
    // The menu item asks the dialog; here a stand-in answers.
    form.SetWaterTemperatureDialog([](const std::string&) { return std::string("20"); });
    window.Action(MenuItem::WaterTemperature)->trigger();
    EXPECT_EQ(form.WaterTemperature(), "20");
    QLabel* water = window.WaterLabel();
    EXPECT_TRUE(water->isHidden());
    window.Action(MenuItem::Calc)->trigger();
    EXPECT_FALSE(water->isHidden());
    EXPECT_EQ(water->text(), "Water at 20 °C, ν = 1.0034 mm²/s");
    // Below the last results row, and its text fits.
    const QWidget* lastRow = window.Label(Control::MethodApp(MethodCount));
    EXPECT_GE(water->geometry().top(), lastRow->geometry().bottom());
    EXPECT_LE(water->fontMetrics().horizontalAdvance(water->text()), water->width());
    window.Field(Control::Dia(0))->setText("0.07");
    EXPECT_TRUE(water->isHidden());
    // The fixed water shows nothing there.
    form.SetWaterTemperatureDialog([](const std::string&) { return std::string(); });
    window.Action(MenuItem::WaterTemperature)->trigger();
    window.Action(MenuItem::Calc)->trigger();
    EXPECT_TRUE(water->isHidden());
    EXPECT_FALSE(window.Label(Control::HydConduct(1))->isHidden());
}

} // namespace
} // namespace Kolvaro
