#include "ui/samples/SamplesWindowModel.h"

#include "calc/ErrorBox.h"
#include "ui/form/Form1.h"

namespace Kolvaro {

void SamplesWindowModel::SamplesImported(const std::string& file, const ImportedSamples& samples) {
    Samples.Load(file, samples);
    if (View != nullptr)
        View->ListChanged();
}

void SamplesWindowModel::ShowSamples() {
    if (View != nullptr)
        View->ShowWindow();
}

bool SamplesWindowModel::Choose(std::size_t index) {
    if (index >= Samples.Count())
        return false;
    return Form.OpenImportedSample(Samples.Sample(index));
}

void SamplesWindowModel::CalculateAll() {
    Samples.CalculateAll();
    if (View != nullptr)
        View->ListChanged();
}

bool SamplesWindowModel::ExportAll(const std::string& path) {
    if (path.empty() || Samples.Count() == 0)
        return false;
    const bool wasCalculated = Samples.Calculated();
    const std::string problem = Samples.ExportAll(path);
    if (!wasCalculated && View != nullptr)
        View->ListChanged(); // the export ran every sample
    if (problem.empty())
        return true;
    ShowErrorBox(Form.State(), Form,
                 "The results could not be written to the file " + path + ": " + problem + ".");
    return false;
}

} // namespace Kolvaro
