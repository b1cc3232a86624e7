// The sample-file commands: New Sample, Open Sample, Save Sample, Save Sample As, Save Report
// as PDF, the save-changes question and the window title.

#include "ui/form/Form1.h"

#include "calc/ErrorBox.h"
#include "calc/MessageBoxCode.h"
#include "report/PrintReport.h"
#include "samplefile/SampleFields.h"
#include "ui/form/Form1Layout.h"
#include "ui/form/Form1View.h"
#include "ui/form/SampleFiles.h"

namespace Kolvaro {
namespace {

constexpr const char* SaveChangesTitle = "SAVE CHANGES?";
constexpr const char* ReplaceMassesTitle = "REPLACE MASSES?";

// Company .. CompactionUma are the sample file's fields in the order of its captions.
constexpr ControlId FieldControl(std::size_t index) {
    return Control::Company + static_cast<ControlId>(index);
}

} // namespace

bool Form1::Modified() const {
    const Sample texts = FormSample();
    return Document.Modified(texts, SampleOfMasses) ||
           (!Document.HasFile() && Imported && texts != Imported->Texts);
}

std::string Form1::WindowTitle() const {
    if (Document.HasFile() || !Imported)
        return Document.WindowTitle(Modified());
    return Imported->Name + (Modified() ? "*" : "") + " - " + Layout::WindowCaption;
}

Sample Form1::FormSample() const {
    Sample sample;
    for (int row = 0; row < MaxSieveRows; ++row) {
        sample.Input.Percent[static_cast<std::size_t>(row)] = Text(Control::Percent(row));
        sample.Input.Dia[static_cast<std::size_t>(row)] = Text(Control::Dia(row));
    }
    for (std::size_t index = 0; index < SampleFieldCaptions.size(); ++index)
        SampleFieldText(sample, index) = Text(FieldControl(index));
    sample.WaterTemperature = WaterTemperatureText;
    return sample;
}

void Form1::DocumentChanged() {
    if (Filling)
        return;
    const bool modified = Modified();
    if (modified == ShownModified)
        return;
    ShownModified = modified;
    if (View != nullptr)
        View->TitleChanged();
}

bool Form1::AskToSaveChanges() {
    if (!Modified())
        return true;
    // Cancel by default: Enter never writes over the file by accident.
    const std::string question = Document.HasFile()
                                     ? Document.SaveChangesQuestion()
                                     : "\r\n\r\nSave the changes to the imported sample " +
                                           Imported->Name + " as a sample file?";
    const int answer = ShowMessageBox(question, SaveChangesTitle,
                                      MessageBoxCode::YesNoCancel + MessageBoxCode::Question +
                                          MessageBoxCode::DefaultButton3);
    if (answer == MessageBoxCode::AnswerYes)
        return SaveSample();
    return answer == MessageBoxCode::AnswerNo;
}

void Form1::NewSample() {
    if (!AskToSaveChanges())
        return;
    Filling = true; // the title changes once, when the file is let go
    for (ControlId field = Control::Company; field <= Control::LastField; ++field)
        SetText(field, "");
    SetWaterTemperature(""); // a new sample starts with the program's fixed water
    Filling = false;
    ForgetImport();
    LetMassesGo();
    DetachFile();
    GiveFocus(Control::Company);
}

void Form1::ForgetImport() {
    if (!Imported)
        return;
    Imported.reset();
    ShownModified = false;
    if (View != nullptr)
        View->TitleChanged();
}

void Form1::DetachFile() {
    if (!Document.HasFile())
        return;
    Document.Detach();
    ShownModified = false;
    if (View != nullptr)
        View->TitleChanged();
}

void Form1::OpenSample() {
    if (Files == nullptr || !AskToSaveChanges())
        return;
    const std::string path = Files->ChooseSampleToOpen();
    if (!path.empty())
        OpenPath(path);
}

bool Form1::OpenSampleFile(const std::string& path) {
    return Files != nullptr && AskToSaveChanges() && OpenPath(path);
}

bool Form1::OpenPath(const std::string& path) {
    const SampleText text = Files->ReadFile(path);
    const SampleRows sample = text.Error.empty() ? ParseSampleText(text.Text) : SampleRows{};
    const std::string& problem = text.Error.empty() ? sample.Error : text.Error;
    if (!problem.empty()) {
        ShowErrorBox(LastRun.State, *this,
                     "The file " + path + " cannot be read as a sample:\r\n" + problem);
        return false;
    }
    ForgetImport();
    FillForm(sample);
    // Masses retained: the form shows their % finer, and Save writes the masses back.
    TakeMasses(sample.Masses);
    Document.Attach(path, FormSample(), text.Text, SampleOfMasses);
    ShownModified = false;
    if (View != nullptr)
        View->TitleChanged();
    GiveFocus(Control::Percent(0));
    return true;
}

void Form1::FillForm(const SampleRows& sample) {
    Filling = true;
    for (std::size_t index = 0; index < SampleFieldCaptions.size(); ++index)
        SetText(FieldControl(index), SampleFieldText(sample, index));
    for (int row = 0; row < MaxSieveRows; ++row) {
        SetText(Control::Percent(row), sample.Input.Percent[static_cast<std::size_t>(row)]);
        SetText(Control::Dia(row), sample.Input.Dia[static_cast<std::size_t>(row)]);
    }
    SetWaterTemperature(sample.WaterTemperature);
    Filling = false;
    InvalidateResults(); // also when the file held what the form did
}

bool Form1::SaveSample() {
    // A file of masses whose form now holds % finer: the rows go to a file the user names.
    if (!Document.HasFile() || Document.WouldWriteFinerOverMasses(Document.FilePath(), Masses()))
        return SaveSampleAs();
    return SaveTo(Document.FilePath());
}

bool Form1::SaveSampleAs() {
    if (Files == nullptr)
        return false;
    const std::string path = Files->ChooseSampleToSave(Document.FilePath());
    return !path.empty() && SaveTo(path);
}

bool Form1::SaveTo(const std::string& path) {
    if (Files == nullptr)
        return false;
    if (Document.WouldWriteFinerOverMasses(path, Masses())) {
        // Never silently: the masses the lab weighed would be gone from the file.
        const int answer = ShowMessageBox(
            "\r\n\r\n" + Document.FileName() +
                " holds masses retained. Write the form's % finer rows over them?",
            ReplaceMassesTitle,
            MessageBoxCode::YesNo + MessageBoxCode::Exclamation + MessageBoxCode::DefaultButton2);
        if (answer != MessageBoxCode::AnswerYes)
            return false;
    }
    const std::string text = Document.FileTextFor(FormSample(), Masses());
    // A pan's diameter that the masses do not take would make a file that cannot be read.
    std::string problem = MassesProblem();
    if (problem.empty() && text.size() > MaxSampleFileBytes)
        problem = "the sample is larger than 1 MiB";
    if (problem.empty())
        problem = Files->WriteFile(path, text);
    if (!problem.empty()) {
        ShowErrorBox(LastRun.State, *this,
                     "The sample could not be written to the file " + path + ": " + problem + ".");
        return false;
    }
    Document.Attach(path, FormSample(), text, Masses());
    Imported.reset(); // the title below names the file
    ShownModified = false;
    if (View != nullptr)
        View->TitleChanged();
    return true;
}

void Form1::SaveReportPdf() {
    if (!PrintEnabled || Files == nullptr)
        return;
    if (!AnyPrintChecked(MakeReportInput())) {
        ShowNoMethodsError(LastRun.State, *this);
        return;
    }
    const std::string path = Files->ChooseReportPdf(Document.FilePath());
    if (path.empty())
        return;
    if (const std::string refusal = SampleOverwriteText("report", path); !refusal.empty()) {
        ShowErrorBox(LastRun.State, *this, refusal);
        return;
    }
    if (ReportPdfCommand)
        ReportPdfCommand(path);
}

} // namespace Kolvaro
