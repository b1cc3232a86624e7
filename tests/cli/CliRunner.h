#pragma once
// Runs the kolvaro-calc executable with arguments and standard input, in a scratch folder.

#include <filesystem>
#include <string>
#include <vector>

namespace Kolvaro::CliTesting {

struct CliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes content to name in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

CliRun RunKolvaroCalc(const std::vector<std::string>& args, const std::string& stdinText = {});

// As RunKolvaroCalc, with standard output opened for writing on outPath ("/dev/full"), or
// closed when outPath is empty; CliRun::Out stays empty.
CliRun RunKolvaroCalcWritingTo(const std::string& outPath, const std::vector<std::string>& args);

std::string ExamplePath(const std::string& name);

} // namespace Kolvaro::CliTesting
