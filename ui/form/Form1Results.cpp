// The results panel and the commands that fill, show, hide and clear it.

#include "ui/form/Form1.h"

#include "calc/CalculationRun.h"
#include "calc/ErrorBox.h"
#include "calc/NumberText.h"
#include "calc/SampleWater.h"
#include "ui/form/HelpWindows.h"
#include "ui/form/WindowSystem.h"

namespace Kolvaro {
namespace {

ControlId FractionControl(FractionLabel label) {
    switch (label) {
    case FractionLabel::Clay:
        return Control::ClayPercent;
    case FractionLabel::Silt:
        return Control::SiltPercent;
    case FractionLabel::Sand:
        return Control::SandPercent;
    case FractionLabel::Gravel:
        return Control::GravelPercent;
    case FractionLabel::Plus3:
        return Control::Plus3Percent;
    }
    return Control::None;
}

ControlId FocusControlOf(const FocusField& field) {
    using Kind = FocusField::Kind;
    switch (field.Field) {
    case Kind::None:
        return Control::None;
    case Kind::Percent:
        return Control::Percent(field.Index);
    case Kind::Dia:
        return Control::Dia(field.Index);
    case Kind::Porosity:
        return Control::Porosity;
    case Kind::CompactionHazen:
        return Control::CompactionHazen;
    case Kind::CompactionUma:
        return Control::CompactionUma;
    }
    return Control::None;
}

constexpr const char* ClearPrompt = "\r\n\r\nAre you sure you want\r\nto clear all inputs?";

} // namespace

void Form1::Calculate() {
    const Sample sample = FormSample();
    // A temperature from a file that is no temperature is named before anything is read.
    const std::optional<Water> water = SampleWater(sample);
    if (!water) {
        ShowErrorBox(LastRun.State, *this, SampleWaterProblem(sample));
        return;
    }
    // A pan's diameter that the masses do not take: the rows would not be the masses'.
    if (const std::string problem = MassesProblem(); !problem.empty()) {
        ShowErrorBox(LastRun.State, *this,
                     "The sieve rows cannot be worked out from the masses retained: " + problem +
                         ".");
        return;
    }
    RunCalculation(LastRun, sample.Input, this, *water);
    WaterChanged();
}

void Form1::ShowResults() {
    CalcState& calc = LastRun.State;
    SetCaption(Control::Uniformity, FormatDecimals(calc.UniformityRatio, 3));
    // The panel's loops count with LoopIndex; ClearInputs, around them, with RowIndex.
    for (calc.LoopIndex = 1; calc.LoopIndex <= MethodCount; ++calc.LoopIndex) {
        const int i = calc.LoopIndex;
        const MethodRecord& method = calc.Methods.Method(i);
        SetCaption(Control::Method(i), method.Name);
        SetCaption(Control::HydConduct(i),
                   LastRun.Findings.KAvailable(i) ? FormatScientific(method.K) : "N/A");
        SetCaption(Control::EffGrainDia(i), FormatDecimals(method.De, 4));
        SetCaption(Control::MethodApp(i), std::string(method.Applicability));
    }
    ShowRangeVerdicts();
}

void Form1::ApplyResultsVisibility() {
    CalcState& calc = LastRun.State;
    if (Help != nullptr)
        Help->HideInformationWindows();
    const bool visible = calc.ResultsVisible != FlagFalse;
    // From the field as it stands: typing a Uma factor enables the box while the panel is
    // hidden too.
    const bool umaAvailable = UmaAvailable(FormSample().Input);
    SetMenuPrintEnabled(visible);
    for (calc.LoopIndex = 0; calc.LoopIndex <= 11; ++calc.LoopIndex)
        SetVisible(Control::ResultsLabel(calc.LoopIndex), visible);
    for (calc.LoopIndex = 0; calc.LoopIndex <= 7; ++calc.LoopIndex)
        SetVisible(Control::ResultsLine(calc.LoopIndex), visible);
    for (ControlId value : {Control::Uniformity, Control::ClayPercent, Control::SiltPercent,
                            Control::SandPercent, Control::GravelPercent, Control::Plus3Percent})
        SetVisible(value, visible);
    for (calc.LoopIndex = 1; calc.LoopIndex <= MethodCount; ++calc.LoopIndex) {
        const int i = calc.LoopIndex;
        SetEnabled(Control::PrintChk(i), i != Uma || umaAvailable);
        for (ControlId id : {Control::PrintChk(i), Control::Method(i), Control::HydConduct(i),
                             Control::EffGrainDia(i), Control::MethodApp(i)})
            SetVisible(id, visible);
    }
    SetVisible(Control::PrintLogo, visible);
    SetVisible(Control::PrintLogoCaption, visible);
    ApplyViewMenu(visible);
    WaterChanged();
}

void Form1::ClearInputs() {
    CalcState& calc = LastRun.State;
    calc.MessageText = ClearPrompt;
    const int answer = ShowMessageBox(calc.MessageText, "CLEAR INPUTS?",
                                      MessageBoxCode::YesNo + MessageBoxCode::Question +
                                          MessageBoxCode::DefaultButton2);
    calc.MessageAnswer = std::to_string(answer);
    // Only a Yes empties the fields: a box closed any other way keeps what was typed.
    if (answer != MessageBoxCode::AnswerYes)
        return;
    // The cleared form is a new sample: the file's changes may be saved first, and the next
    // Save asks for a name instead of writing over the file.
    if (!AskToSaveChanges())
        return;
    for (ControlId field : {Control::SampleID, Control::SampleInterval, Control::SampleDate,
                            Control::Porosity, Control::CompactionHazen, Control::CompactionUma})
        SetText(field, "");
    // Each emptied row runs InvalidateResults, and with it the panel's loops, in between.
    for (calc.RowIndex = 0; calc.RowIndex < MaxSieveRows; ++calc.RowIndex) {
        SetText(Control::Percent(calc.RowIndex), "");
        SetText(Control::Dia(calc.RowIndex), "");
    }
    ForgetImport();
    DetachFile();
    GiveFocus(Control::SampleID);
}

void Form1::SetFractionCaption(FractionLabel label, const std::string& caption) {
    SetCaption(FractionControl(label), caption);
}

int Form1::ShowMessageBox(const std::string& text, const std::string& title, int style) {
    return System.ShowMessageBox(text, title, style);
}

void Form1::SetFocus(const FocusField& field) {
    GiveFocus(FocusControlOf(field));
}

void Form1::SetPrintChecked(int method, bool checked) {
    if (method >= 1 && method <= MethodCount)
        SetChecked(Control::PrintChk(method), checked);
}

} // namespace Kolvaro
