#pragma once
// Stand-ins for the screen and the adapter of the information windows' view-model.

#include "twips/ScreenTwips.h"
#include "ui/information/InformationWindowData.h"
#include "ui/information/InformationWindowsView.h"

#include <string>
#include <vector>

namespace Kolvaro::Testing {

class FixedScreen final : public ScreenTwips {
public:
    TwipsSize ScreenSize() const override { return Size; }
    TwipsSize Size{15360, 11520}; // 1024 x 768 pixels at 15 twips per pixel
};

// Records the name of every window whose state changed, in order.
class RecordingInformationView final : public InformationWindowsView {
public:
    void InformationWindowChanged(InformationWindowId id) override {
        Changes.emplace_back(InformationWindowLayout(id).Name);
    }
    std::vector<std::string> Changes;
};

} // namespace Kolvaro::Testing
