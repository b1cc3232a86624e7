#include "ui/samples/SampleList.h"

#include <algorithm>
#include <cctype>

#include "calc/CalculationRun.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "calc/SampleWater.h"
#include "results/CsvTable.h"
#include "results/XlsxTable.h"
#include "wholefile/FileIdentity.h"
#include "wholefile/WholeFile.h"

namespace Kolvaro {
namespace {

bool EndsWithXlsx(const std::string& path) {
    constexpr std::string_view suffix = ".xlsx";
    if (path.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

// A message on one line of the list.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const auto last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

const std::array<const char*, SampleColumnCount> SampleColumnCaptions = {
    "Sample", "Depth", "Rows", "K mean (cm/s)", "Methods in mean", "Error"};

RunOutcome CalculateImportedSample(const ImportedSample& sample) {
    const SampleRows rows = ToSampleRows(sample);
    const std::optional<Water> water = SampleWater(rows);
    if (!water) {
        RunOutcome outcome;
        outcome.Error = CalcError{SampleWaterProblem(rows), {}};
        return outcome;
    }
    return RunCalculation(rows.Input, *water);
}

void SampleList::Load(std::string file, const ImportedSamples& samples) {
    LabFile = std::move(file);
    Samples = samples.Samples;
    Outcomes.assign(Samples.size(), std::nullopt);
}

std::string SampleList::Label(std::size_t index) const {
    return LabFile + ": " + Samples[index].Name;
}

void SampleList::CalculateAll() {
    for (std::size_t index = 0; index < Samples.size(); ++index)
        Outcomes[index] = CalculateImportedSample(Samples[index]);
}

std::string SampleList::Cell(std::size_t index, SampleColumn column, char separator) const {
    const ImportedSample& sample = Samples[index];
    const std::optional<RunOutcome>& outcome = Outcomes[index];
    switch (column) {
    case SampleColumn::Name:
        return sample.Name;
    case SampleColumn::Depth:
        return sample.Texts.SampleInterval;
    case SampleColumn::Rows:
        return std::to_string(sample.Rows.size());
    case SampleColumn::Error:
        return outcome && outcome->Error ? OneLine(outcome->Error->Message) : std::string();
    case SampleColumn::KMean:
    case SampleColumn::MethodsInMean:
        break;
    }
    if (!outcome || outcome->Error)
        return {};
    const RangeSummary summary = SummarizeWithinRange(outcome->State, outcome->Findings);
    if (column == SampleColumn::MethodsInMean)
        return std::to_string(summary.Counted) + " of " + std::to_string(MethodCount);
    return summary.Counted > 0 ? FormatScientific(summary.GeometricMean, separator) : "none";
}

std::vector<ResultRow> SampleList::ResultRows() {
    if (!Calculated())
        CalculateAll();
    std::vector<ResultRow> rows;
    for (std::size_t index = 0; index < Samples.size(); ++index)
        rows.push_back(ResultsRow(Label(index), *Outcomes[index],
                                  ConductivityUnit::CentimetresPerSecond, MeanSet::Ten));
    return rows;
}

std::string SampleList::ExportAll(const std::string& path) {
    if (SameFile(path, LabFile))
        return "the results would overwrite the lab file " + LabFile;
    const std::vector<std::string> header = ResultsHeader(ConductivityUnit::CentimetresPerSecond);
    const std::vector<ResultRow> rows = ResultRows();
    std::string bytes;
    if (EndsWithXlsx(path)) {
        XlsxBytes workbook = XlsxTableBytes(header, rows);
        if (!workbook.Error.empty())
            return workbook.Error;
        bytes = std::move(workbook.Bytes);
    } else {
        bytes = CsvLine(header);
        for (const ResultRow& row : rows)
            bytes += CsvLine(row);
    }
    return WriteWholeFile(path, bytes);
}

} // namespace Kolvaro
