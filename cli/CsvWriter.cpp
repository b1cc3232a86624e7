// CSV: the results table (results/ResultsTable.h), its header at once, then a line per sample.

#include <ostream>

#include "cli/OutputWriter.h"
#include "results/CsvTable.h"
#include "results/ResultsTable.h"

namespace Kolvaro {
namespace {

class CsvWriter final : public OutputWriter {
public:
    CsvWriter(std::ostream& out, ConductivityUnit unit, MeanSet meanOver)
        : Out(out), Unit(unit), MeanOver(meanOver) {
        Out << CsvLine(ResultsHeader(Unit));
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvLine(ResultsRow(outcome.File, outcome, Unit, MeanOver));
    }

private:
    std::ostream& Out;
    ConductivityUnit Unit;
    MeanSet MeanOver;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out, ConductivityUnit unit,
                                            MeanSet meanOver) {
    return std::make_unique<CsvWriter>(out, unit, meanOver);
}

} // namespace Kolvaro
