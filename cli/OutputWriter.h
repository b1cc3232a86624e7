#pragma once
// Writers of sample outcomes: one record per sample, in the order they are given.

#include <iosfwd>
#include <memory>
#include <string>

#include "cli/CliOptions.h"
#include "cli/SampleRun.h"
#include "results/RoundTripNumber.h"

namespace Kolvaro {

class OutputWriter {
public:
    virtual ~OutputWriter() = default;
    virtual void Write(const SampleOutcome& outcome) = 0;
};

// What the results panel shows, in its number forms, one block per sample.
// K in unit, which the table's head names.
std::unique_ptr<OutputWriter>
MakeTextWriter(std::ostream& out, ConductivityUnit unit = ConductivityUnit::CentimetresPerSecond);
// JSON Lines: one object per sample; its summary's mean over meanOver.
std::unique_ptr<OutputWriter> MakeJsonWriter(std::ostream& out, MeanSet meanOver = MeanSet::Ten);
// A header line (written at once), then one line per sample; K in unit, which the K columns'
// names state unless it is cm/s.
std::unique_ptr<OutputWriter>
MakeCsvWriter(std::ostream& out, ConductivityUnit unit = ConductivityUnit::CentimetresPerSecond,
              MeanSet meanOver = MeanSet::Ten);

std::unique_ptr<OutputWriter>
MakeOutputWriter(OutputFormat format, std::ostream& out,
                 ConductivityUnit unit = ConductivityUnit::CentimetresPerSecond,
                 MeanSet meanOver = MeanSet::Ten);

} // namespace Kolvaro
