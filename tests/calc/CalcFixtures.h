#pragma once
// Sample inputs and a recording window for the engine tests.

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/CalcWindow.h"

namespace Kolvaro::Testing {

// Rows of "% Finer" and "Grain Dia. (mm)" texts, filled into form rows 0, 1, 2, ...
using Rows = std::vector<std::pair<std::string, std::string>>;

inline CalcInput InputFromRows(const Rows& rows) {
    CalcInput input;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        input.Percent[i] = rows[i].first;
        input.Dia[i] = rows[i].second;
    }
    return input;
}

inline const Rows EightRowSample = {{"0", "0.04"},  {"4", "0.075"},  {"12", "0.15"},
                                    {"20", "0.21"}, {"45", "0.425"}, {"70", "0.85"},
                                    {"92", "2"},    {"100", "6.3"}};
inline const Rows FineCurve = {{"0", "0.002"}, {"30", "0.0025"}, {"100", "0.05"}};

// Records every window effect of a run, in order, as text.
class RecordingWindow : public CalcWindow {
public:
    std::vector<std::string> Calls;

    void SetFractionCaption(FractionLabel label, const std::string& caption) override {
        static const char* const names[] = {"ClayPercent", "SiltPercent", "SandPercent",
                                            "GravelPercent", "Plus3Percent"};
        Calls.push_back(std::string(names[static_cast<int>(label)]) + "=" + caption);
    }
    int ShowMessageBox(const std::string& text, const std::string& title, int style) override {
        Calls.push_back("MessageBox(" + title + "," + std::to_string(style) + "):" + text);
        return MessageBoxCode::AnswerOk;
    }
    void SetFocus(const FocusField& field) override { Calls.push_back("Focus " + field.Name()); }
    void ShowResults() override { Calls.push_back("ShowResults"); }
    void ApplyResultsVisibility() override { Calls.push_back("ApplyResultsVisibility"); }
    void SetPrintChecked(int method, bool checked) override {
        Calls.push_back("PrintChk(" + std::to_string(method) + ")=" + (checked ? "1" : "0"));
    }
};

} // namespace Kolvaro::Testing
