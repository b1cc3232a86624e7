#include "ui/samples/qt/SamplesWindowOnDemand.h"

namespace Kolvaro {

SamplesWindowOnDemand::SamplesWindowOnDemand(SamplesWindowModel& model,
                                             SamplesWindow::ChooseExportFile chooseFile)
    : Model(model), ChooseFile(std::move(chooseFile)) {
    Model.SetView(this);
}

SamplesWindowOnDemand::~SamplesWindowOnDemand() {
    if (Made)
        Made.reset(); // the window hands the model back no view
    else
        Model.SetView(nullptr);
}

SamplesWindow& SamplesWindowOnDemand::Make() {
    if (!Made)
        Made = std::make_unique<SamplesWindow>(Model, ChooseFile); // the model's view from now
    return *Made;
}

void SamplesWindowOnDemand::ListChanged() {
    Make().ListChanged();
}

void SamplesWindowOnDemand::ShowWindow() {
    Make().ShowWindow();
}

} // namespace Kolvaro
