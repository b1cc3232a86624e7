// The results panel and the commands that fill, show, hide and clear it.

#include "ui/form/Form1.h"

#include "calc/CalculationRun.h"
#include "calc/NumberText.h"
#include "calc/UmaFactor.h"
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
    RunCalculation(Calc, MakeCalcInput(), this);
}

void Form1::ShowResults() {
    SetCaption(Control::Uniformity, FormatDecimals(Calc.UniformityRatio, 3));
    // The panel's loops count with LoopIndex; ClearInputs, around them, with RowIndex.
    for (Calc.LoopIndex = 1; Calc.LoopIndex <= MethodCount; ++Calc.LoopIndex) {
        const int i = Calc.LoopIndex;
        const MethodRecord& method = Calc.Methods.Method(i);
        SetCaption(Control::Method(i), method.Name);
        const bool noUmaFactor = UmaFactorMissing(i, !Text(Control::CompactionUma).empty());
        SetCaption(Control::HydConduct(i), noUmaFactor ? "N/A" : FormatScientific(method.K));
        SetCaption(Control::EffGrainDia(i), FormatDecimals(method.De, 4));
        SetCaption(Control::MethodApp(i), method.Applicability);
    }
    ShowRangeVerdicts();
}

void Form1::ApplyResultsVisibility() {
    if (Help != nullptr)
        Help->HideInformationWindows();
    const bool visible = Calc.ResultsVisible != FlagFalse;
    SetMenuPrintEnabled(visible);
    for (Calc.LoopIndex = 0; Calc.LoopIndex <= 11; ++Calc.LoopIndex)
        SetVisible(Control::ResultsLabel(Calc.LoopIndex), visible);
    for (Calc.LoopIndex = 0; Calc.LoopIndex <= 7; ++Calc.LoopIndex)
        SetVisible(Control::ResultsLine(Calc.LoopIndex), visible);
    for (ControlId value : {Control::Uniformity, Control::ClayPercent, Control::SiltPercent,
                            Control::SandPercent, Control::GravelPercent, Control::Plus3Percent})
        SetVisible(value, visible);
    for (Calc.LoopIndex = 1; Calc.LoopIndex <= MethodCount; ++Calc.LoopIndex) {
        const int i = Calc.LoopIndex;
        SetEnabled(Control::PrintChk(i),
                   !UmaFactorMissing(i, !Text(Control::CompactionUma).empty()));
        for (ControlId id : {Control::PrintChk(i), Control::Method(i), Control::HydConduct(i),
                             Control::EffGrainDia(i), Control::MethodApp(i)})
            SetVisible(id, visible);
    }
    SetVisible(Control::PrintLogo, visible);
    SetVisible(Control::PrintLogoCaption, visible);
    ApplyViewMenu(visible);
}

void Form1::ClearInputs() {
    Calc.MessageText = ClearPrompt;
    const int answer = ShowMessageBox(Calc.MessageText, "CLEAR INPUTS?",
                                      MessageBoxCode::YesNo + MessageBoxCode::Question +
                                          MessageBoxCode::DefaultButton2);
    Calc.MessageAnswer = std::to_string(answer);
    // Only a Yes empties the fields: a box closed any other way keeps what was typed.
    if (answer != MessageBoxCode::AnswerYes)
        return;
    for (ControlId field : {Control::SampleID, Control::SampleInterval, Control::SampleDate,
                            Control::Porosity, Control::CompactionHazen, Control::CompactionUma})
        SetText(field, "");
    // Each emptied row runs InvalidateResults, and with it the panel's loops, in between.
    for (Calc.RowIndex = 0; Calc.RowIndex < MaxSieveRows; ++Calc.RowIndex) {
        SetText(Control::Percent(Calc.RowIndex), "");
        SetText(Control::Dia(Calc.RowIndex), "");
    }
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
