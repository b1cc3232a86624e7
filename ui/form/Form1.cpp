#include "ui/form/Form1.h"

#include "calc/MethodSteps.h"
#include "twips/CentreOnScreen.h"
#include "ui/form/Form1Layout.h"
#include "ui/form/Form1View.h"
#include "ui/form/HelpWindows.h"
#include "ui/form/NumericKeys.h"
#include "ui/form/SamplesWindows.h"
#include "ui/form/ViewMenuWindows.h"
#include "ui/form/WindowSystem.h"

namespace Kolvaro {
namespace {

// Enter in Dia(19) wraps round to Company, so Enter never leads into the last sieve row.
constexpr ControlId EnterWrapPoint = Control::Dia(19);

} // namespace

Form1::Form1(WindowSystem& system) : System(system) {
    for (const LabelLayout& label : Layout::Labels())
        Controls[static_cast<std::size_t>(label.Id)].Text = label.Caption;
    for (const CheckBoxLayout& box : Layout::CheckBoxes())
        Controls[static_cast<std::size_t>(box.Id)].Checked = box.CheckedAtStart;
}

void Form1::Load() {
    WindowHeight = Layout::OuterHeight;
    WindowWidth = Layout::OuterWidth;
    const TwipsPoint origin = CentreOnScreen(System.ScreenSize(), {WindowWidth, WindowHeight});
    WindowTop = origin.Top;
    WindowLeft = origin.Left;
    if (View != nullptr)
        View->WindowGeometryChanged();

    LastRun.State.ResultsVisible = FlagFalse;
    SetMethodNames(LastRun.State);
    ApplyResultsVisibility();
    GiveFocus(Control::Company); // the lowest TabIndex
}

bool Form1::KeyPress(int code) {
    if (code == KeyEnter) {
        EnterKeyNavigation();
        return true; // never inserted, never a beep
    }
    if (Control::IsCalculationInput(FocusControl))
        return NumericKeyFilter(code);
    return false;
}

void Form1::EnterKeyNavigation() {
    if (FocusControl == Control::None)
        return;
    const ControlId target = FocusControl == EnterWrapPoint ? Control::Company : FocusControl + 1;
    // A hidden or disabled box, or the label after PrintLogo, cannot take the focus: it stays.
    GiveFocus(target);
}

bool Form1::NumericKeyFilter(int code) {
    if (NumericKeyPasses(code))
        return false;
    System.Beep();
    return true;
}

void Form1::TextChanged(ControlId field, const std::string& text) {
    if (!Control::IsField(field) || Text(field) == text)
        return;
    StoreText(field, text);
    // A sieve row typed over: the masses no longer describe the form.
    if (field >= Control::Percent(0) && !Filling && !FillingFromMasses)
        LetMassesGo();
    if (Control::IsCalculationInput(field))
        InvalidateResults();
    else if (Results != nullptr)
        Results->ReportTextsChanged();
    DocumentChanged();
}

void Form1::SetText(ControlId field, const std::string& text) {
    TextChanged(field, text);
}

void Form1::InvalidateResults() {
    LastRun.State.ResultsVisible = FlagFalse;
    ApplyResultsVisibility();
}

void Form1::CheckClicked(ControlId box, bool checked) {
    if (!Control::IsCheckBox(box))
        return;
    if (CanTakeFocus(box)) {
        SetChecked(box, checked);
        if (box == Control::PrintLogo && Results != nullptr)
            Results->ReportTextsChanged(); // the summary shows the logo box's choice
    } else
        Changed(box); // a click the box could not take: the widget shows the state again
}

void Form1::FocusEntered(ControlId control) {
    if (control >= Control::Company && control <= Control::PrintLogo)
        FocusControl = control;
}

void Form1::GiveFocus(ControlId control) {
    if (!CanTakeFocus(control))
        return;
    FocusControl = control;
    if (View != nullptr)
        View->FocusChanged();
}

bool Form1::CanTakeFocus(ControlId id) const {
    return id >= Control::Company && id <= Control::PrintLogo && Visible(id) && Enabled(id);
}

void Form1::MenuClick(MenuItem item) {
    switch (item) {
    case MenuItem::Print:
        if (PrintEnabled && PrintCommand)
            PrintCommand();
        break;
    case MenuItem::Clear:
        ClearInputs();
        break;
    case MenuItem::Exit:
        if (!AskToSaveChanges())
            break;
        Ending = true;
        System.EndProgram();
        break;
    case MenuItem::NewSample:
        NewSample();
        break;
    case MenuItem::OpenSample:
        OpenSample();
        break;
    case MenuItem::SaveSample:
        SaveSample();
        break;
    case MenuItem::SaveSampleAs:
        SaveSampleAs();
        break;
    case MenuItem::SaveReportPdf:
        SaveReportPdf();
        break;
    case MenuItem::Calc:
        Calculate();
        break;
    case MenuItem::Background:
        if (Help != nullptr)
            Help->ShowBackground();
        break;
    case MenuItem::Instruct:
        if (Help != nullptr)
            Help->ShowInstructions();
        break;
    case MenuItem::Disclaimer:
        if (Help != nullptr)
            Help->ShowDisclaimer();
        break;
    case MenuItem::About:
        if (Help != nullptr)
            Help->ShowAbout();
        break;
    case MenuItem::Curve:
    case MenuItem::Summary:
    case MenuItem::AllMethods:
        ViewMenuClick(item);
        break;
    case MenuItem::WaterTemperature:
        ChooseWaterTemperature();
        break;
    case MenuItem::ImportLabFile:
        ImportLabFile();
        break;
    case MenuItem::Samples:
        if (SamplesEnabled && SampleList != nullptr)
            SampleList->ShowSamples();
        break;
    }
}

bool Form1::Unload() {
    if (!Ending && !AskToSaveChanges())
        return false;
    Ending = true;
    System.EndProgram();
    return true;
}

const ControlState& Form1::StateOf(ControlId id) const {
    static const ControlState none;
    if (id < 0 || id >= Control::Count)
        return none;
    return Controls[static_cast<std::size_t>(id)];
}

ReportInput Form1::MakeReportInput() const {
    std::array<bool, 11> printChk{};
    for (int method = 1; method <= MethodCount; ++method)
        printChk[static_cast<std::size_t>(method)] = Checked(Control::PrintChk(method));
    ReportInput input =
        Kolvaro::MakeReportInput(FormSample(), LastRun, printChk, Checked(Control::PrintLogo));
    if (SampleOfMasses) {
        const PercentFinerFromMasses finer = FinerOfMasses(*SampleOfMasses);
        if (finer.Error.empty())
            input.MassesNote = MassesSummaryNote(finer);
    }
    return input;
}

void Form1::StoreText(ControlId field, const std::string& text) {
    Controls[static_cast<std::size_t>(field)].Text = text;
    Changed(field);
}

void Form1::SetCaption(ControlId label, const std::string& caption) {
    auto& state = Controls[static_cast<std::size_t>(label)];
    if (state.Text == caption)
        return;
    state.Text = caption;
    Changed(label);
}

void Form1::SetVisible(ControlId id, bool visible) {
    auto& state = Controls[static_cast<std::size_t>(id)];
    if (state.Visible == visible)
        return;
    state.Visible = visible;
    Changed(id);
}

void Form1::SetEnabled(ControlId id, bool enabled) {
    auto& state = Controls[static_cast<std::size_t>(id)];
    if (state.Enabled == enabled)
        return;
    state.Enabled = enabled;
    Changed(id);
}

void Form1::SetChecked(ControlId box, bool checked) {
    auto& state = Controls[static_cast<std::size_t>(box)];
    if (state.Checked == checked)
        return;
    state.Checked = checked;
    Changed(box);
}

void Form1::SetMenuPrintEnabled(bool enabled) {
    if (PrintEnabled == enabled)
        return;
    PrintEnabled = enabled;
    if (View != nullptr)
        View->MenuPrintEnabledChanged();
}

void Form1::Changed(ControlId id) {
    if (View != nullptr)
        View->ControlChanged(id);
}

} // namespace Kolvaro
