#include "import/ImportedSamples.h"

#include <algorithm>
#include <cstddef>

namespace Kolvaro {
namespace {

constexpr auto FormRows = static_cast<std::size_t>(MaxSieveRows);

std::string TooManyRows(const ImportedSample& sample) {
    return "sample \"" + sample.Name + "\" has " + std::to_string(sample.Rows.size()) +
           " rows; at most " + std::to_string(MaxSieveRows) + " fit the form";
}

} // namespace

bool AddImportedSample(ImportedSamples& samples, ImportedSample sample) {
    if (sample.Rows.size() > FormRows) {
        samples.Error = TooManyRows(sample);
        samples.Samples.clear();
        return false;
    }
    samples.Samples.push_back(std::move(sample));
    return true;
}

SampleRows ToSampleRows(const ImportedSample& sample) {
    SampleRows rows;
    rows.Company = sample.Texts.Company;
    rows.Address = sample.Texts.Address;
    rows.SampleID = sample.Texts.SampleID;
    rows.SampleInterval = sample.Texts.SampleInterval;
    rows.SampleDate = sample.Texts.SampleDate;
    if (sample.Rows.size() > FormRows) {
        rows.Error = TooManyRows(sample);
        return rows;
    }
    for (std::size_t i = 0; i < sample.Rows.size(); ++i) {
        rows.Input.Percent[i] = sample.Rows[i].Percent;
        rows.Input.Dia[i] = sample.Rows[i].Dia;
    }
    rows.RowCount = static_cast<int>(sample.Rows.size());
    rows.Note = sample.Note;
    rows.MassesNote = sample.MassesNote;
    rows.Masses = sample.Masses;
    return rows;
}

} // namespace Kolvaro
