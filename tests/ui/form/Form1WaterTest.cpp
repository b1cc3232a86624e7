// Options > Water Temperature in the main window's view-model: the sample's water, a change
// of it as a change of the inputs, the line below the panel, the file field, a bad field.

#include <gtest/gtest.h>

#include <optional>

#include "calc/MessageBoxCode.h"
#include "calc/WaterTemperatureText.h"
#include "calc/WaterViscosity.h"
#include "samplefile/SampleFile.h"
#include "tests/ui/form/FakeSampleFiles.h"
#include "tests/ui/form/Form1Fakes.h"

namespace Kolvaro {
namespace {

using namespace Testing;

struct WaterForm : LoadedForm {
    FakeSampleFiles Files;
    std::vector<std::string> Asked;    // the current text the dialog was given
    std::optional<std::string> Answer; // what it gives back; nothing: Cancel
    WaterForm() {
        Form.SetSampleFiles(&Files);
        Form.SetWaterTemperatureDialog([this](const std::string& current) {
            Asked.push_back(current);
            return Answer;
        });
        EnterRows(Form, EightRowSample);
    }
    void Choose(std::optional<std::string> answer) {
        Answer = std::move(answer);
        Form.MenuClick(MenuItem::WaterTemperature);
    }
    double HazenK() const { return Form.State().Methods.Method(Hazen).K; }
};

TEST(Form1Water, WithoutATemperatureTheFormIsAsItWas) {
    WaterForm w;
    w.Form.Calculate();
    EXPECT_TRUE(w.Form.Outcome().Succeeded());
    EXPECT_EQ(w.Form.WaterCaptionText(), "");
    EXPECT_EQ(w.Form.State().Viscosity, 1.14);
    EXPECT_EQ(w.Form.FormSample().WaterTemperature, "");
}

TEST(Form1Water, ATemperatureScalesKAndNamesTheWaterBelowThePanel) {
    WaterForm w;
    w.Form.Calculate();
    const double fixedK = w.HazenK();
    w.Choose("20");
    EXPECT_EQ(w.Asked, std::vector<std::string>{""});
    // A calculation input changed: the results are hidden until the next Calculate.
    EXPECT_TRUE(PanelControlsNotVisible(w.Form, false).empty());
    EXPECT_EQ(w.Form.WaterCaptionText(), "");
    w.Form.Calculate();
    EXPECT_EQ(w.Form.WaterCaptionText(), "Water at 20 °C, ν = 1.0034 mm²/s");
    EXPECT_NEAR(w.HazenK(), fixedK * 1.14 / WaterKinematicViscosity(20.0), 1e-12 * fixedK);
    EXPECT_EQ(w.Form.MakeReportInput().Run.Water.Temperature(), 20.0);
    // A typed change hides the line with the panel.
    w.Form.TextChanged(Control::Dia(0), "0.07");
    EXPECT_EQ(w.Form.WaterCaptionText(), "");

    // Cancel leaves it; the fixed water is the empty text, and the line goes.
    w.Form.Calculate();
    w.Choose(std::nullopt);
    EXPECT_EQ(w.Form.WaterTemperature(), "20");
    EXPECT_NE(w.Form.WaterCaptionText(), "");
    w.Choose("");
    EXPECT_EQ(w.Asked.back(), "20");
    w.Form.Calculate();
    EXPECT_EQ(w.Form.WaterCaptionText(), "");
    EXPECT_EQ(w.Form.State().Viscosity, 1.14);
}

TEST(Form1Water, TheFileFieldIsOpenedAndSaved) {
    WaterForm w;
    w.Files.Files["/s/a.csv"] = FormatSampleText(w.Form.FormSample());
    w.Choose("12.5");
    w.Files.Answers = {"/s/b.csv"};
    w.Form.MenuClick(MenuItem::SaveSampleAs);
    EXPECT_NE(w.Files.Files["/s/b.csv"].find("\n# Water Temperature (°C): 12.5\n"),
              std::string::npos);
    EXPECT_FALSE(w.Form.Modified());
    w.Choose("13");
    EXPECT_TRUE(w.Form.Modified()); // the temperature is part of the sample

    w.Files.Answers = {"/s/a.csv"};
    w.System.Answers = {MessageBoxCode::AnswerNo}; // drop the change
    w.Form.MenuClick(MenuItem::OpenSample);
    EXPECT_EQ(w.Form.WaterTemperature(), "");
    w.Files.Answers = {"/s/b.csv"};
    w.Form.MenuClick(MenuItem::OpenSample);
    EXPECT_EQ(w.Form.WaterTemperature(), "12.5");
    EXPECT_FALSE(w.Form.Modified());
}

TEST(Form1Water, ATemperatureFromAFileThatIsNoneIsNamedOnCalculate) {
    WaterForm w;
    Sample sample = w.Form.FormSample();
    sample.WaterTemperature = "warm";
    w.Files.Files["/s/warm.csv"] = FormatSampleText(sample);
    w.Files.Answers = {"/s/warm.csv"};
    w.Form.MenuClick(MenuItem::OpenSample);
    ASSERT_EQ(w.Form.WaterTemperature(), "warm"); // kept as the file has it
    w.System.Boxes.clear();
    w.Form.Calculate();
    ASSERT_EQ(w.System.Boxes.size(), 1u);
    EXPECT_EQ(w.System.Boxes[0].Text,
              "\r\n\r\nWater Temperature (°C): the water temperature must be a number above 0 "
              "and at most 100 °C, not \"warm\"");
    EXPECT_TRUE(PanelControlsNotVisible(w.Form, false).empty());
    // The dialog is offered what the file holds, to be put right.
    w.Choose("18");
    EXPECT_EQ(w.Asked.back(), "warm");
    w.Form.Calculate();
    EXPECT_EQ(w.Form.WaterCaptionText(), WaterCaption(*Water::AtTemperature(18.0)));
}

} // namespace
} // namespace Kolvaro
