#pragma once
// Where kolvaro-calc's --plot and --summary put each sample's file. Plain C++.

#include <string>
#include <vector>

namespace Kolvaro {

struct FigurePaths {
    std::vector<std::string> Files; // one per sample file, in order
    std::string Error;              // a usage error, naming the option
};

// One sample (or standard input): path is the file, unless it names an existing folder. Several
// samples: path must be an existing folder, and each sample goes to FOLDER/<file name without
// its extension>.<extension>. A file that is one of the samples is refused, as for --report.
// The option ("--plot") names the errors.
FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files, const std::string& extension);
// The same for the samples that the files hold, one stem (OutputStems) per sample.
FigurePaths PlanFigurePaths(const std::string& option, const std::string& path,
                            const std::vector<std::string>& files,
                            const std::vector<std::string>& stems, const std::string& extension);

} // namespace Kolvaro
