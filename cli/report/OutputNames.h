#pragma once
// The names that kolvaro-calc's per-sample outputs (--report, --plot, --summary) take in a
// folder. Plain C++.

#include <string>
#include <vector>

#include "cli/SampleInputs.h"

namespace Kolvaro {

// A sample's name as a part of a file name: every byte other than an ASCII letter, digit, '.',
// '-' or '_' becomes '_', runs of them one; "sample" when nothing is left.
std::string FileNamePart(const std::string& name);

// One name (without extension) per input: a sample file's name without its extension
// ("standard-input" for "-"); a lab file's sample that name, '-', and FileNamePart of the
// sample's name, with "-2", "-3", ... added when an earlier input took it already.
std::vector<std::string> OutputStems(const std::vector<SampleInput>& inputs);

// The same for sample files only (each FILE one sample), as a command line names them.
std::vector<std::string> OutputStems(const std::vector<std::string>& files);

// The stems of the files' samples, for planning the outputs before the samples are run.
// Sample files are not read: a usage error is found before any of them is. A lab file (see
// InputKindOf) must be read to know its samples; then every file is read into inputs,
// which is otherwise left empty for the caller to fill once the plan holds.
std::vector<std::string> PlannedStems(const CliOptions& options, std::vector<SampleInput>& inputs);

// Where each input's output goes, or a usage error naming option ("--report"). One input:
// path is the file, unless it names an existing folder. Several: path must be an existing
// folder, and each goes to FOLDER/<its stem>.<extension>; two inputs of one name, or an
// output that is one of the files, are refused.
struct OutputPaths {
    std::vector<std::string> Files; // one per input, in order
    std::string Error;
};
OutputPaths PlanOutputPaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& stems, const std::string& extension);

} // namespace Kolvaro
