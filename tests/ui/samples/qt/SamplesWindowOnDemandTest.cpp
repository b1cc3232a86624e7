// View > Samples made when first needed, with the main window on the offscreen platform: no
// window until an import lists samples, then the one window the list goes to; the model keeps
// no view once it is gone. The QApplication is the one SamplesWindowTest.cpp registers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/ui/form/Form1Fakes.h"
#include "tests/ui/samples/LabFileFixtures.h"
#include "twips/qt/QtScreenTwips.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtLabFiles.h"
#include "ui/samples/qt/SamplesWindowOnDemand.h"

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;
using namespace Testing;

TEST(SamplesWindowOnDemand, MadeByTheFirstImportThatListsSamplesAndLetGoWithIt) {
    const fs::path folder =
        fs::temp_directory_path() / ("kolvaro-samples-on-demand-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string ags = (folder / "five.ags").string();
    std::ofstream(ags, std::ios::binary) << FiveSamplesOneFailing();

    FakeWindowSystem system;
    system.Screen = ScreenSizeOf(QGuiApplication::primaryScreen());
    Form1 form{system};
    MainWindow window{form};
    QtLabFiles labs{&window, [&](QWidget*) { return ags; }};
    SamplesWindowModel samples{form};
    form.SetLabFiles(&labs);
    form.SetSamplesWindows(&samples);
    form.Load();
    window.show();
    {
        SamplesWindowOnDemand list{samples, {}};
        samples.ShowSamples(); // the menu item is disabled until an import; asked anyway
        ASSERT_NE(list.Window(), nullptr) << "asked for: made";
        SamplesWindow* const made = list.Window();
        made->hide();

        window.Action(MenuItem::ImportLabFile)->trigger();
        EXPECT_EQ(list.Window(), made) << "one window for the whole run";
        EXPECT_TRUE(made->isVisible()) << "more than one sample: the list opens";
        EXPECT_EQ(made->View()->model()->rowCount(), 5);
    }
    {
        SamplesWindowOnDemand list{samples, {}};
        EXPECT_EQ(list.Window(), nullptr) << "nothing asked for yet";
    }
    samples.ShowSamples(); // no view left: nothing is shown, nothing freed is touched
    window.Action(MenuItem::ImportLabFile)->trigger();
    fs::remove_all(folder);
}

} // namespace
} // namespace Kolvaro
