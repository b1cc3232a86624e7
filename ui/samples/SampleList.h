#pragma once
// The samples of the last import, as View > Samples lists them: each sample's name, depth and
// rows, and after Calculate All its K mean and how many methods that mean is over, or why it
// failed. Export All writes every sample's row of the results table (results/), as
// kolvaro-calc --format csv writes it for the same file, to a CSV file or an .xlsx workbook.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/RunOutcome.h"
#include "import/ImportedSamples.h"
#include "results/ResultsTable.h"

namespace Kolvaro {

enum class SampleColumn { Name, Depth, Rows, KMean, MethodsInMean, Error };
inline constexpr int SampleColumnCount = 6;

// The columns' captions, in SampleColumn order.
extern const std::array<const char*, SampleColumnCount> SampleColumnCaptions;

class SampleList {
public:
    // The samples of the lab file at file, not yet run.
    void Load(std::string file, const ImportedSamples& samples);

    const std::string& File() const { return LabFile; }
    std::size_t Count() const { return Samples.size(); }
    const ImportedSample& Sample(std::size_t index) const { return Samples[index]; }
    // The last Calculate All's outcome of the sample; nothing before one.
    const std::optional<RunOutcome>& Outcome(std::size_t index) const { return Outcomes[index]; }
    // "FILE: NAME", as kolvaro-calc names a lab file's sample.
    std::string Label(std::size_t index) const;

    // Runs every sample as kolvaro-calc runs it; a sample that fails keeps its error.
    void CalculateAll();
    bool Calculated() const { return !Samples.empty() && Outcomes.front().has_value(); }

    // The text of a cell; K mean in the form's "Scientific" with separator as decimal point.
    std::string Cell(std::size_t index, SampleColumn column, char separator = '.') const;

    // Every sample's row of the results table (K in cm/s, the mean over the ten methods),
    // after Calculate All when none has run.
    std::vector<ResultRow> ResultRows();
    // Writes the results table whole to path: an .xlsx workbook when its name ends in .xlsx
    // (in any case), else CSV. Refuses the lab file itself. Returns why it could not be
    // written, or an empty text.
    std::string ExportAll(const std::string& path);

private:
    std::string LabFile;
    std::vector<ImportedSample> Samples;
    std::vector<std::optional<RunOutcome>> Outcomes;
};

// The sample's run: its texts as the form takes them, at its water.
RunOutcome CalculateImportedSample(const ImportedSample& sample);

} // namespace Kolvaro
