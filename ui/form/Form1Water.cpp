// Options > Water Temperature: the sample's water, and the line that names it below the
// results panel.

#include "ui/form/Form1.h"

#include "calc/WaterTemperatureText.h"
#include "ui/form/Form1View.h"

namespace Kolvaro {

void Form1::ChooseWaterTemperature() {
    if (!WaterDialog)
        return;
    if (const std::optional<std::string> chosen = WaterDialog(WaterTemperatureText))
        SetWaterTemperature(*chosen);
}

void Form1::SetWaterTemperature(const std::string& text) {
    if (text == WaterTemperatureText)
        return;
    WaterTemperatureText = text;
    InvalidateResults();
    DocumentChanged();
}

std::string Form1::WaterCaptionText() const {
    if (LastRun.State.ResultsVisible == FlagFalse)
        return {};
    return WaterCaption(LastRun.Findings.Water);
}

void Form1::WaterChanged() {
    const std::string caption = WaterCaptionText();
    if (caption == ShownWaterCaption)
        return;
    ShownWaterCaption = caption;
    if (View != nullptr)
        View->WaterCaptionChanged();
}

} // namespace Kolvaro
