#pragma once
// A calculation window that records every window effect of a run or a print, in order, as
// text, keeps its message boxes and answers them as told.

#include <string>
#include <vector>

#include "calc/CalcWindow.h"
#include "tests/support/ShownMessage.h"

namespace Kolvaro::Testing {

class RecordingWindow : public CalcWindow {
public:
    std::vector<std::string> Calls;     // "ClayPercent=32%", "MessageBox(ERROR,48):...", ...
    std::vector<ShownMessage> Messages; // the message boxes alone
    int Answer = MessageBoxCode::AnswerOk;

    void SetFractionCaption(FractionLabel label, const std::string& caption) override {
        static const char* const names[] = {"ClayPercent", "SiltPercent", "SandPercent",
                                            "GravelPercent", "Plus3Percent"};
        Calls.push_back(std::string(names[static_cast<int>(label)]) + "=" + caption);
    }
    int ShowMessageBox(const std::string& text, const std::string& title, int style) override {
        Calls.push_back("MessageBox(" + title + "," + std::to_string(style) + "):" + text);
        Messages.push_back({text, title, style});
        return Answer;
    }
    void SetFocus(const FocusField& field) override { Calls.push_back("Focus " + field.Name()); }
    void ShowResults() override { Calls.push_back("ShowResults"); }
    void ApplyResultsVisibility() override { Calls.push_back("ApplyResultsVisibility"); }
    void SetPrintChecked(int method, bool checked) override {
        Calls.push_back("PrintChk(" + std::to_string(method) + ")=" + (checked ? "1" : "0"));
    }
};

} // namespace Kolvaro::Testing
