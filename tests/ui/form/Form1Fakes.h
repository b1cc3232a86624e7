#pragma once
// Recording stand-ins for the window system, the view and the information windows.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcWindow.h"
#include "tests/support/EightRowSample.h"
#include "tests/support/ShownMessage.h"
#include "ui/form/Form1.h"
#include "ui/form/Form1View.h"
#include "ui/form/HelpWindows.h"
#include "ui/form/WindowSystem.h"

namespace Kolvaro::Testing {

class FakeWindowSystem final : public WindowSystem {
public:
    int ShowMessageBox(const std::string& text, const std::string& title, int style) override {
        Boxes.push_back({text, title, style});
        if (Answers.empty())
            return MessageBoxCode::AnswerOk;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Beep() override { ++Beeps; }
    TwipsSize ScreenSize() const override { return Screen; }
    void EndProgram() override { ++Ends; }

    std::vector<ShownMessage> Boxes;
    std::deque<int> Answers; // for the boxes to come; OK when empty
    int Beeps = 0;
    int Ends = 0;
    TwipsSize Screen{19200, 14400};
};

// Records every notification in order: "Percent(0)", "focus", "print", "geometry", "title".
class RecordingView final : public Form1View {
public:
    void ControlChanged(ControlId id) override { Events.push_back(Control::Name(id)); }
    void FocusChanged() override { Events.push_back("focus"); }
    void MenuPrintEnabledChanged() override { Events.push_back("print"); }
    void WindowGeometryChanged() override { Events.push_back("geometry"); }
    void TitleChanged() override { Events.push_back("title"); }

    std::vector<std::string> Events;
};

class FakeHelpWindows final : public HelpWindows {
public:
    void ShowBackground() override { Calls.push_back("Background"); }
    void ShowInstructions() override { Calls.push_back("Instructions"); }
    void ShowAppendix() override { Calls.push_back("Appendix"); }
    void ShowDisclaimer() override { Calls.push_back("Disclaimer"); }
    void ShowAbout() override { Calls.push_back("About"); }
    void HideInformationWindows() override { Calls.push_back("Hide"); }

    std::vector<std::string> Calls;
};

// The eight-row sample of a medium sand.
inline const std::vector<SieveRow> EightRowSample(EightRowSieve.begin(), EightRowSieve.end());

// Types text key by key from the given field on, as the window system does: a character
// that the form does not swallow is inserted into the field that has the focus.
inline void Type(Form1& form, ControlId field, const std::string& text) {
    form.FocusEntered(field);
    for (char c : text)
        if (!form.KeyPress(static_cast<unsigned char>(c)))
            form.TextChanged(form.Focus(), form.Text(form.Focus()) + c);
}

// Fills the sieve table from the top with rows; the rows below are emptied.
inline void EnterRows(Form1& form, const std::vector<SieveRow>& rows) {
    for (int i = 0; i < MaxSieveRows; ++i) {
        form.TextChanged(Control::Percent(i), "");
        form.TextChanged(Control::Dia(i), "");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        form.TextChanged(Control::Percent(static_cast<int>(i)), rows[i].Percent);
        form.TextChanged(Control::Dia(static_cast<int>(i)), rows[i].Dia);
    }
}

// The panel's controls, all of which follow ResultsVisible.
inline std::vector<ControlId> PanelControls() {
    std::vector<ControlId> ids;
    for (int i = 0; i <= 11; ++i)
        ids.push_back(Control::ResultsLabel(i));
    for (int i = 0; i <= 7; ++i)
        ids.push_back(Control::ResultsLine(i));
    for (ControlId id : {Control::Uniformity, Control::ClayPercent, Control::SiltPercent,
                         Control::SandPercent, Control::GravelPercent, Control::Plus3Percent,
                         Control::PrintLogo, Control::PrintLogoCaption})
        ids.push_back(id);
    for (int m = 1; m <= 10; ++m)
        for (ControlId id : {Control::PrintChk(m), Control::Method(m), Control::HydConduct(m),
                             Control::EffGrainDia(m), Control::MethodApp(m)})
            ids.push_back(id);
    return ids;
}

// Names of the panel's controls whose visibility differs from the expected one.
inline std::vector<std::string> PanelControlsNotVisible(const Form1& form, bool visible) {
    std::vector<std::string> wrong;
    for (ControlId id : PanelControls())
        if (form.Visible(id) != visible)
            wrong.push_back(Control::Name(id));
    return wrong;
}

// A loaded form with its fakes.
struct LoadedForm {
    FakeWindowSystem System;
    FakeHelpWindows Help;
    RecordingView View;
    Form1 Form{System};

    LoadedForm() {
        Form.SetHelpWindows(&Help);
        Form.SetView(&View);
        Form.Load();
    }
    void Calculate() { Form.MenuClick(MenuItem::Calc); }
};

// The sieve table's rows as the form holds them, "% Finer" and diameter texts, down to the last
// row that holds one.
using Rows = std::vector<std::pair<std::string, std::string>>;

inline Rows TableRows(const Form1& form) {
    Rows rows;
    for (int row = 0; row < MaxSieveRows; ++row)
        rows.emplace_back(form.Text(Control::Percent(row)), form.Text(Control::Dia(row)));
    while (!rows.empty() && rows.back() == std::pair<std::string, std::string>())
        rows.pop_back();
    return rows;
}

} // namespace Kolvaro::Testing
