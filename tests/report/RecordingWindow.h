#pragma once
// A calculation window that records its message boxes and answers them as told.

#include <string>
#include <vector>

#include "calc/CalcWindow.h"

namespace Kolvaro::Testing {

struct ShownMessage {
    std::string Text;
    std::string Title;
    int Style = 0;
};

class RecordingWindow : public CalcWindow {
public:
    std::vector<ShownMessage> Messages;
    int Answer = MessageBoxCode::AnswerOk;

    void SetFractionCaption(FractionLabel, const std::string&) override {}
    int ShowMessageBox(const std::string& text, const std::string& title, int style) override {
        Messages.push_back({text, title, style});
        return Answer;
    }
    void SetFocus(const FocusField&) override {}
    void ShowResults() override {}
    void ApplyResultsVisibility() override {}
    void SetPrintChecked(int, bool) override {}
};

} // namespace Kolvaro::Testing
