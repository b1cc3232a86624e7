#pragma once
// The main window's view-model: the state of every control of the entry form and the
// results panel, and the rules of data entry and of the Calculate, Clear Inputs, Print,
// Help and Exit commands. A thin adapter binds it to real widgets.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "calc/RunOutcome.h"
#include "calc/Sample.h"
#include "import/ImportedSamples.h"
#include "report/ReportInput.h"
#include "samplefile/SampleFile.h"
#include "ui/form/Form1Controls.h"
#include "ui/form/SampleDocument.h"

namespace Kolvaro {

class Form1View;
class HelpWindows;
class LabFiles;
class SampleFiles;
class SamplesWindows;
class ViewMenuWindows;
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
    void SetViewMenuWindows(ViewMenuWindows* windows) { Results = windows; }
    // File > Print runs this while Print is enabled; without one it does nothing.
    void SetPrintCommand(std::function<void()> command) { PrintCommand = std::move(command); }
    // File > Open Sample, Save Sample and Save Sample As, and the file dialogs of Save Report
    // as PDF, go through these; without them those commands do nothing.
    void SetSampleFiles(SampleFiles* files) { Files = files; }
    // File > Import reads lab files through these; without them it does nothing.
    void SetLabFiles(LabFiles* files) { Labs = files; }
    // View > Samples, which lists the samples of the last import.
    void SetSamplesWindows(SamplesWindows* windows) { SampleList = windows; }
    // Save Report as PDF writes the report to the chosen path with this, while Print is
    // enabled and a method is ticked.
    void SetReportPdfCommand(std::function<void(const std::string& path)> command) {
        ReportPdfCommand = std::move(command);
    }
    // Options > Water Temperature asks with this: given the sample's temperature text (empty:
    // the fixed water), it gives the new one, or nothing when the user cancelled.
    using WaterTemperatureDialog =
        std::function<std::optional<std::string>(const std::string& current)>;
    void SetWaterTemperatureDialog(WaterTemperatureDialog dialog) {
        WaterDialog = std::move(dialog);
    }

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
    // The user closed the window. Returns false when the save-changes question was answered
    // Cancel (or the save failed): the window stays open.
    bool Unload();
    // A sample file named at start or dropped on the window: asks about unsaved changes, then
    // opens it. Returns whether the form now holds the file.
    bool OpenSampleFile(const std::string& path);
    // A sample of the last import (chosen in View > Samples): asks about unsaved changes,
    // then fills the form with it as Open does, tied to no file. Returns whether it did.
    bool OpenImportedSample(const ImportedSample& sample);
    // A paste into a field by any route (Ctrl+V, Shift+Insert, the context menu, the middle
    // button) with the clipboard's text. A text of several lines into Percent or Dia is a lab
    // table (PasteTable). Into a numeric field a single value, or for Percent and Dia a single
    // row, passes when each of its characters would pass the key filter: a row fills the
    // field's row, a value is returned for the field to insert at its cursor; a text that
    // does not pass beeps and changes nothing. The sample block's fields insert any text.
    // Returns the text the field is to insert, or nothing when the form has dealt with it.
    std::optional<std::string> Paste(ControlId field, const std::string& text);
    // A lab table into Percent or Dia: false for a single line. Otherwise the table fills the
    // sieve rows from the field's row down and empties the rows below that it does not reach,
    // in the columns it fills, after asking when those hold text (Yes clears them, No keeps
    // them, Cancel, the default, pastes nothing); or nothing changes and a message says why.
    bool PasteTable(ControlId field, const std::string& text);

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
    ControlId Focus() const { return FocusControl; }       // a TabIndex, or Control::None
    bool MenuPrintEnabled() const { return PrintEnabled; } // Save Report as PDF follows it
    // The file's name before the window caption once a sample file is opened or saved, with
    // a "*" while the form differs from the file.
    // An imported sample, tied to no file, is named instead: "BH1 1.00 B 3* - Kolvaro".
    std::string WindowTitle() const;
    // The form differs from its file, or from the imported sample it was filled with.
    bool Modified() const;
    const std::string& SampleFilePath() const { return Document.FilePath(); }
    // Why output ("report", "curve", "summary") may not be written to target: it is the open
    // sample's file. Empty when it may.
    std::string SampleOverwriteText(const std::string& output, const std::string& target) const {
        return Document.OverwriteRefusal(output, target);
    }
    // The sample's water temperature text (Sample::WaterTemperature); empty: the fixed water.
    const std::string& WaterTemperature() const { return WaterTemperatureText; }
    // A change of it is a change of a calculation input: the results are hidden.
    void SetWaterTemperature(const std::string& text);
    // "Water at 20 °C, ν = 1.0034 mm²/s" below the results panel while the results of a run
    // at a given temperature are shown; empty otherwise, so the form is as it always was.
    std::string WaterCaptionText() const;
    // A sample entered as masses retained (a file of masses opened, or a whole table of them
    // pasted from the first row): the form shows the % finer that the calculation reads, and
    // the masses are what Save writes. Editing a sieve row lets the masses go; the sample is
    // then one of % finer. Nothing when the sample is not of masses.
    const std::optional<SampleMasses>& Masses() const { return SampleOfMasses; }
    // The pan's diameter field, shown while the sample is of masses whose pan holds soil: its
    // text (empty: half the finest sieve, assumed) and that assumed value ("0.0375").
    bool PanDiameterShown() const;
    const std::string& PanDiameterText() const;
    std::string PanDiameterAssumedText() const;
    // The user changed the pan's diameter: the 0 % row follows when the text is a diameter
    // the masses take; the results are hidden. A text they do not take is named on Calculate.
    void SetPanDiameter(const std::string& text);
    // View > Grain-Size Curve and View > Summary: enabled exactly while the results are shown.
    bool MenuViewEnabled() const { return ViewEnabled; }
    // View > Samples: enabled once an import has held samples.
    bool MenuSamplesEnabled() const { return SamplesEnabled; }
    // Outer position and size, twips, frame included.
    int Left() const { return WindowLeft; }
    int Top() const { return WindowTop; }
    int Width() const { return WindowWidth; }
    int Height() const { return WindowHeight; }

    // The one record, and the outcome of the last Calculate around it.
    CalcState& State() { return LastRun.State; }
    const CalcState& State() const { return LastRun.State; }
    const RunOutcome& Outcome() const { return LastRun; }
    // Every field's text as it stands.
    Sample FormSample() const;
    // The sample, the last run's findings, the ticked boxes and the logo box, for a report or
    // the summary.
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
    // Options > Water Temperature (Form1Water.cpp).
    void ChooseWaterTemperature();
    void WaterChanged();

    // The sample of masses (Form1Masses.cpp).
    // The masses now describe the sieve rows: the rows take their % finer.
    void TakeMasses(std::optional<SampleMasses> masses);
    void LetMassesGo();
    // Why the masses give no % finer (the pan's diameter), or empty.
    std::string MassesProblem() const;

    // The sample-file commands.
    void NewSample();
    // The form belongs to no file any more: the title loses the file's name.
    void DetachFile();
    // The form is no longer the imported sample it was filled with.
    void ForgetImport();
    void OpenSample();
    bool OpenPath(const std::string& path);
    // The sample's texts into the fields, as Open puts a file's; the results are hidden.
    void FillForm(const SampleRows& sample);
    // File > Import (Form1Import.cpp).
    void ImportLabFile();
    bool ImportPath(const std::string& path);
    void FillFromImport(const ImportedSample& sample);
    bool SaveSample();
    bool SaveSampleAs();
    bool SaveTo(const std::string& path);
    void SaveReportPdf();
    // True when the form's changes may be dropped: no file, no changes, or the answer No, or
    // Yes and a successful save. Cancel is the question's default button.
    bool AskToSaveChanges();
    void DocumentChanged();

    WindowSystem& System;
    Form1View* View = nullptr;
    HelpWindows* Help = nullptr;
    ViewMenuWindows* Results = nullptr;
    std::function<void()> PrintCommand;
    SampleFiles* Files = nullptr;
    LabFiles* Labs = nullptr;
    SamplesWindows* SampleList = nullptr;
    // The imported sample the form was filled with while it is tied to no file: its name and
    // its texts as filled.
    struct ImportedOrigin {
        std::string Name;
        Sample Texts;
    };
    std::optional<ImportedOrigin> Imported;
    bool SamplesEnabled = false;
    std::function<void(const std::string&)> ReportPdfCommand;
    WaterTemperatureDialog WaterDialog;
    std::string WaterTemperatureText;
    std::string ShownWaterCaption;
    SampleDocument Document;
    std::optional<SampleMasses> SampleOfMasses;
    bool FillingFromMasses = false; // the rows are being set from the masses
    bool ShownModified = false;
    bool Filling = false; // an opened file is being put into the fields
    bool Ending = false;  // the program is ending; nothing more is asked

    RunOutcome LastRun;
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
