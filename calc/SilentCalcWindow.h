#pragma once
// A window that takes every effect of a run and shows nothing: for running the calculation
// or the report where no window exists (the command line, benchmarks).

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
