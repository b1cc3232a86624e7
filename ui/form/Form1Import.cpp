// File > Import: a lab file's samples, the first in the form and all in View > Samples.

#include "ui/form/Form1.h"

#include "calc/ErrorBox.h"
#include "ui/form/Form1View.h"
#include "ui/form/LabFiles.h"
#include "ui/form/SamplesWindows.h"

namespace Kolvaro {

void Form1::ImportLabFile() {
    if (Labs == nullptr || !AskToSaveChanges())
        return;
    const std::string path = Labs->ChooseLabFile();
    if (!path.empty())
        ImportPath(path);
}

bool Form1::ImportPath(const std::string& path) {
    const auto refuse = [&](const std::string& problem) {
        ShowErrorBox(LastRun.State, *this,
                     "The file " + path + " cannot be imported:\r\n" + problem);
        return false;
    };
    const LabFileSheets sheets = Labs->SheetsOf(path);
    if (!sheets.Error.empty())
        return refuse(sheets.Error);
    std::string sheet;
    if (sheets.Names.size() > 1) {
        const std::optional<std::string> chosen = Labs->ChooseSheet(path, sheets.Names);
        if (!chosen)
            return false;
        sheet = *chosen;
    }
    const ImportedSamples samples = Labs->ReadSamples(path, sheet);
    if (!samples.Error.empty())
        return refuse(samples.Error);
    if (samples.Samples.empty())
        return refuse("the file holds no sample");
    FillFromImport(samples.Samples.front());
    if (!SamplesEnabled) {
        SamplesEnabled = true;
        if (View != nullptr)
            View->MenuSamplesEnabledChanged();
    }
    if (SampleList != nullptr) {
        SampleList->SamplesImported(path, samples);
        if (samples.Samples.size() > 1)
            SampleList->ShowSamples();
    }
    return true;
}

bool Form1::OpenImportedSample(const ImportedSample& sample) {
    if (!AskToSaveChanges())
        return false;
    FillFromImport(sample);
    return true;
}

void Form1::FillFromImport(const ImportedSample& sample) {
    SampleRows rows = ToSampleRows(sample);
    rows.Note = sample.Note;
    FillForm(rows);
    TakeMasses(rows.Masses); // a sheet of masses is kept as masses
    // The form is tied to no file: Save asks for a sample file's name and never writes over
    // the lab file.
    DetachFile();
    Imported = ImportedOrigin{sample.Name, FormSample()};
    ShownModified = false;
    if (View != nullptr)
        View->TitleChanged();
    GiveFocus(Control::Percent(0));
}

} // namespace Kolvaro
