#pragma once
// The window effects of a calculation run. The main window implements them; the engine
// only calls them, at fixed points of the run.

#include <string>

#include "calc/CalcInput.h"

namespace Kolvaro {

enum class FractionLabel { Clay, Silt, Sand, Gravel, Plus3 }; // ClayPercent .. Plus3Percent

// Message-box styles and answers, as the system's message boxes code them.
namespace MessageBoxCode {
inline constexpr int OkOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int DefaultButton2 = 256;
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;
} // namespace MessageBoxCode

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
