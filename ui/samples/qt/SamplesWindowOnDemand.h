#pragma once
// View > Samples made when it is first needed: the samples of an import to list, or the menu
// command. Until then it stands in as the model's view, so that the program's start builds no
// window that nobody has asked for; from then on the window is the view itself.

#include <memory>

#include "ui/samples/qt/SamplesWindow.h"

namespace Kolvaro {

class SamplesWindowOnDemand final : public SamplesView {
public:
    SamplesWindowOnDemand(SamplesWindowModel& model, SamplesWindow::ChooseExportFile chooseFile);
    ~SamplesWindowOnDemand() override;

    SamplesWindowOnDemand(const SamplesWindowOnDemand&) = delete;
    SamplesWindowOnDemand& operator=(const SamplesWindowOnDemand&) = delete;

    void ListChanged() override;
    void ShowWindow() override;

    SamplesWindow* Window() const { return Made.get(); } // nullptr until first needed

private:
    SamplesWindow& Make();

    SamplesWindowModel& Model;
    SamplesWindow::ChooseExportFile ChooseFile;
    std::unique_ptr<SamplesWindow> Made;
};

} // namespace Kolvaro
