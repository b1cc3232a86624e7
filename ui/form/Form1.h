#pragma once
// The main window's view-model: the state of every control of the entry form and the
// results panel, and the rules of data entry and of the Calculate, Clear Inputs, Print,
// Help and Exit commands. A thin adapter binds it to real widgets.

#include <array>
#include <functional>
#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "ui/form/Form1Controls.h"

namespace Kolvaro {

class Form1View;
class HelpWindows;
class ResultWindows;
class WindowSystem;

struct ControlState {
    std::string Text;    // a field's text or a label's caption
    std::string ToolTip; // shown when the pointer rests on the control; empty: none
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

class Form1 final : public CalcWindow {
public:
    explicit Form1(WindowSystem& system);

    void SetView(Form1View* view) { View = view; }
    void SetHelpWindows(HelpWindows* windows) { Help = windows; }
    // The View menu's curve and summary windows, which follow the results.
    void SetResultWindows(ResultWindows* windows) { Results = windows; }
    // File > Print runs this while Print is enabled; without one it does nothing.
    void SetPrintCommand(std::function<void()> command) { PrintCommand = std::move(command); }

    // Start-up: outer size and centring, ResultsVisible false, the method names, the
    // results panel hidden and Print disabled, the focus in Company.
    void Load();

    // Events from the window system.
    // A typed character (8 Backspace, 9 Tab, 13 Enter, else its code) on its way to the
    // control that has the focus. Returns true when it is swallowed: not inserted.
    bool KeyPress(int code);
    // The text of a field has changed (typed, pasted or set); runs the change rule.
    void TextChanged(ControlId field, const std::string& text);
    void CheckClicked(ControlId box, bool checked);
    void FocusEntered(ControlId control);
    void MenuClick(MenuItem item);
    void Unload(); // the user closed the window

    // Program-side operations; a change notification runs before SetText returns.
    void SetText(ControlId field, const std::string& text);
    void GiveFocus(ControlId control);

    // State, by control.
    const ControlState& StateOf(ControlId id) const;
    const std::string& Text(ControlId id) const { return StateOf(id).Text; }
    bool Checked(ControlId id) const { return StateOf(id).Checked; }
    bool Visible(ControlId id) const { return StateOf(id).Visible; }
    bool Enabled(ControlId id) const { return StateOf(id).Enabled; }
    bool CanTakeFocus(ControlId id) const;
    ControlId Focus() const { return FocusControl; } // a TabIndex, or Control::None
    bool MenuPrintEnabled() const { return PrintEnabled; }
    // View > Grain-Size Curve and View > Summary: enabled exactly while the results are shown.
    bool MenuViewEnabled() const { return ViewEnabled; }
    // Outer position and size, twips, frame included.
    int Left() const { return WindowLeft; }
    int Top() const { return WindowTop; }
    int Width() const { return WindowWidth; }
    int Height() const { return WindowHeight; }

    CalcState& State() { return Calc; }
    const CalcState& State() const { return Calc; }
    CalcInput MakeCalcInput() const;
    ReportInput MakeReportInput() const;

    // The rules.
    void InvalidateResults();
    void ClearInputs();
    void Calculate();

    // Window effects of a calculation run and of the print command.
    void SetFractionCaption(FractionLabel label, const std::string& caption) override;
    int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
    void SetFocus(const FocusField& field) override;
    void ShowResults() override;
    void ApplyResultsVisibility() override;
    void SetPrintChecked(int method, bool checked) override;

private:
    void EnterKeyNavigation();
    bool NumericKeyFilter(int code);
    void SetCaption(ControlId label, const std::string& caption);
    void SetVisible(ControlId id, bool visible);
    void SetEnabled(ControlId id, bool enabled);
    void SetChecked(ControlId box, bool checked);
    void SetMenuPrintEnabled(bool enabled);
    void StoreText(ControlId field, const std::string& text);
    void Changed(ControlId id);
    // The View menu and the windows that follow the results (Form1ViewMenu.cpp).
    void ApplyViewMenu(bool resultsVisible);
    void ShowRangeVerdicts();
    void ViewMenuClick(MenuItem item);

    WindowSystem& System;
    Form1View* View = nullptr;
    HelpWindows* Help = nullptr;
    ResultWindows* Results = nullptr;
    std::function<void()> PrintCommand;

    CalcState Calc;
    std::array<ControlState, Control::Count> Controls;
    ControlId FocusControl = Control::None;
    bool PrintEnabled = true;
    bool ViewEnabled = true;
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
};

} // namespace Kolvaro
