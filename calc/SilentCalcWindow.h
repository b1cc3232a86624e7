#pragma once
// A window that takes every effect and shows nothing: for the report where no window exists
// (the command line, which checks its methods before, and the benchmarks), since the report's
// PDF and printer functions take the window of their "No methods selected" box. A calculation
// run needs none: RunCalculation(input) runs without a window on a record with the names.

#include "calc/CalcWindow.h"

namespace Kolvaro {

class SilentCalcWindow final : public CalcWindow {
public:
    void SetFractionCaption(FractionLabel, const std::string&) override {}
    int ShowMessageBox(const std::string&, const std::string&, int) override {
        return MessageBoxCode::AnswerOk;
    }
    void SetFocus(const FocusField&) override {}
    void ShowResults() override {}
    void ApplyResultsVisibility() override {}
    void SetPrintChecked(int, bool) override {}
};

} // namespace Kolvaro
