// The curve window's choice of class limits, offscreen: the form's by default, the chart built
// again for another scheme, and the choice kept for the next run in the settings file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "chart/CurveChartBuilder.h"
#include "tests/support/QtTestEnvironment.h"
#include "tests/ui/form/Form1Fakes.h"
#include "ui/viewmenu/qt/CurveWindow.h"
#include "ui/viewmenu/qt/QtViewMenuWindows.h"

namespace Kolvaro {
namespace {

using namespace Testing;

const auto* const Environment = RegisterQtTestEnvironment<QApplication>();

// One run of the program: a form with the eight-row sample calculated and its View windows.
struct ProgramRun {
    explicit ProgramRun(const QString& settingsFile)
        : Windows(
              Form, [](QWidget*, SavedFile) { return QString(); },
              PrintDevices{[] { return std::optional<PrinterQueue>(); }, {}}, settingsFile) {
        Form.SetViewMenuWindows(&Windows.Windows());
        Form.Load();
        EnterRows(Form, EightRowSample);
        Form.MenuClick(MenuItem::Calc);
        Form.MenuClick(MenuItem::Curve);
    }
    CurveWindow& Curve() { return *Windows.Curve(); }

    FakeWindowSystem System;
    Form1 Form{System};
    QtViewMenuWindows Windows;
};

std::vector<std::string> BandNames(const Chart::CurveChart& chart) {
    std::vector<std::string> names;
    for (const Chart::ClassBand& band : chart.Bands)
        names.push_back(band.Name);
    return names;
}

class CurveBandsTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    QString SettingsFile = Folder.filePath("settings.ini");
};

TEST_F(CurveBandsTest, TheFormsClassesByDefaultAsBefore) {
    ProgramRun run(SettingsFile);
    CurveWindow& window = run.Curve();
    QComboBox* box = window.BandsBox();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Form classes");
    EXPECT_EQ(box->itemText(1), "ISO 14688-1");
    EXPECT_EQ(box->itemText(2), "Wentworth (1922)");
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(window.Bands(), Chart::BandSchemeId::Form);
    // The very chart the window drew before there was a choice.
    const Chart::CurveChart before =
        Chart::BuildCurveChart(run.Form.State(), run.Form.Outcome().Findings);
    EXPECT_EQ(window.Chart().Legend, before.Legend);
    EXPECT_EQ(BandNames(window.Chart()), BandNames(before));
    // The label's access key reaches the box.
    const auto labels = window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "Class &limits:");
    EXPECT_EQ(labels[0]->buddy(), box);
    EXPECT_FALSE(QSettings(SettingsFile, QSettings::IniFormat).contains("curve/bands"))
        << "nothing saved until chosen";
}

TEST_F(CurveBandsTest, AChoiceRedrawsAndIsKeptForTheNextRun) {
    {
        ProgramRun run(SettingsFile);
        CurveWindow& window = run.Curve();
        window.BandsBox()->setCurrentIndex(1); // as the user picks it
        EXPECT_EQ(window.Bands(), Chart::BandSchemeId::Iso14688);
        EXPECT_EQ(window.Chart().Bands.size(), 12u);
        EXPECT_EQ(window.Chart().Bands[5].Name, "Medium sand");
        EXPECT_EQ(QSettings(SettingsFile, QSettings::IniFormat).value("curve/bands"), "iso");

        // New results keep the choice.
        run.Form.TextChanged(Control::Dia(7), "10");
        run.Form.MenuClick(MenuItem::Calc);
        run.Form.MenuClick(MenuItem::Curve);
        EXPECT_EQ(window.Chart().Points.back().Diameter, 10.0);
        EXPECT_EQ(window.Chart().Bands.size(), 12u);

        window.SetBands(Chart::BandSchemeId::Wentworth);
        EXPECT_EQ(window.BandsBox()->currentIndex(), 2);
        EXPECT_EQ(window.Chart().Bands.front().Name, "Clay");
        EXPECT_EQ(window.Chart().Bands.back().Name, "Boulder");
    }
    ProgramRun next(SettingsFile);
    EXPECT_EQ(next.Curve().Bands(), Chart::BandSchemeId::Wentworth);
    EXPECT_EQ(next.Curve().BandsBox()->currentText(), "Wentworth (1922)");
    EXPECT_EQ(next.Curve().Chart().Legend,
              Chart::BuildCurveChart(next.Form.State(), next.Form.Outcome().Findings,
                                     Chart::BandSchemeId::Wentworth)
                  .Legend);

    next.Curve().SetBands(Chart::BandSchemeId::Form);
    EXPECT_EQ(next.Curve().Chart().Bands.size(), 5u);
    EXPECT_EQ(QSettings(SettingsFile, QSettings::IniFormat).value("curve/bands"), "form");
}

TEST_F(CurveBandsTest, AnUnknownSettingGivesTheFormsClasses) {
    for (const char* value : {"ISO", "", "metric"}) {
        SCOPED_TRACE(value);
        QSettings(SettingsFile, QSettings::IniFormat).setValue("curve/bands", value);
        ProgramRun run(SettingsFile);
        EXPECT_EQ(run.Curve().Bands(), Chart::BandSchemeId::Form);
        EXPECT_EQ(run.Curve().Chart().Bands.size(), 5u);
    }
}

} // namespace
} // namespace Kolvaro
