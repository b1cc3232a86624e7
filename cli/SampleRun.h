#pragma once
// One sample through the engine, and a whole command line of samples through a writer.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "calc/RunOutcome.h"
#include "calc/Sample.h"
#include "cli/CliOptions.h"
#include "cli/SampleInputs.h"
#include "samplefile/SampleFile.h"

namespace Kolvaro {

// One sample file's run: the outcome, with the file and the sample that was run.
struct SampleOutcome : RunOutcome {
    std::string File;
    Kolvaro::Sample Sample;  // the file's texts, with the options' in their place where given
    bool Unreadable = false; // the file could not be read as a sample; Error says why
    std::string Note;        // what the reader worked out ("Total mass 100 g"), if anything
    std::string MassesNote;  // the summary's note on a sample of masses (MassesSummaryNote)
};

// The sample with the options' porosity and factors in place of its own where given.
Sample WithOptions(Sample sample, const CliOptions& options);

// Runs the engine on the rows and the file's fields, the options' texts in place of the
// file's where given (WithOptions).
SampleOutcome RunSample(const std::string& file, const SampleRows& rows, const CliOptions& options);

// Called after a readable sample has been run and written, with its index among the inputs
// (one per sample file, one per sample of a lab file); false when
// its own output (a report) could not be written.
using SampleHook = std::function<bool(std::size_t index, const SampleOutcome& sample)>;

// Runs and writes every input in order, each to out in the chosen format, named by its
// Label(); an input that cannot be read is also named on err. Returns the exit code.
int ProcessSamples(const std::vector<SampleInput>& inputs, const CliOptions& options,
                   std::ostream& out, std::ostream& err, const SampleHook& afterSample = {});

// ReadSampleInputs of options, then the above.
int ProcessSamples(const CliOptions& options, std::ostream& out, std::ostream& err,
                   const SampleHook& afterSample = {});

} // namespace Kolvaro
