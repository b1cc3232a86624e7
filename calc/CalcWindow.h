#pragma once
// The window effects of a calculation run. The main window implements them; the engine
// only calls them, at fixed points of the run.

#include <string>

#include "calc/CalcInput.h"
#include "calc/MessageBoxCode.h"

namespace Kolvaro {

enum class FractionLabel { Clay, Silt, Sand, Gravel, Plus3 }; // ClayPercent .. Plus3Percent

class CalcWindow {
public:
    virtual ~CalcWindow() = default;

    virtual void SetFractionCaption(FractionLabel label, const std::string& caption) = 0;
    // A modal message box; returns the answer code (MessageBoxCode::Answer...).
    virtual int ShowMessageBox(const std::string& text, const std::string& title, int style) = 0;
    virtual void SetFocus(const FocusField& field) = 0;
    virtual void ShowResults() = 0;
    virtual void ApplyResultsVisibility() = 0;
    virtual void SetPrintChecked(int method, bool checked) = 0; // method 1..10
};

} // namespace Kolvaro
