#include "ui/filedialog/DialogStart.h"

#include <filesystem>
#include <system_error>

namespace Kolvaro {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The open sample's folder, made absolute against the working folder; empty when there is
// no sample or its folder is gone.
fs::path SampleFolder(const std::string& samplePath) {
    if (samplePath.empty())
        return {};
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(samplePath), error);
    if (error)
        return {};
    const fs::path folder = absolute.parent_path();
    return IsFolder(folder) ? folder : fs::path();
}

std::string StartFolder(const std::string& samplePath, const std::string& lastFolder,
                        const std::string& homeFolder) {
    const fs::path beside = SampleFolder(samplePath);
    if (!beside.empty())
        return beside.string();
    if (IsFolder(lastFolder))
        return lastFolder;
    return IsFolder(homeFolder) ? homeFolder : std::string();
}

struct SavedName {
    const char* AfterStem; // appended to the sample's name without its extension
    const char* Untitled;  // the name with no sample open
};

SavedName NameOf(SavedFile what) {
    switch (what) {
    case SavedFile::Sample:
        break;
    case SavedFile::ReportPdf:
        return {".pdf", "Kolvaro report.pdf"};
    case SavedFile::SummaryPdf:
        return {" summary.pdf", "Kolvaro summary.pdf"};
    case SavedFile::Curve:
        return {" curve.png", "Kolvaro curve.png"};
    case SavedFile::Results:
        return {" results.csv", "Kolvaro results.csv"};
    }
    return {"", "sample.csv"};
}

} // namespace

DialogStart OpenStart(const std::string& samplePath, const std::string& lastFolder,
                      const std::string& homeFolder) {
    return {StartFolder(samplePath, lastFolder, homeFolder), {}};
}

DialogStart SaveStart(SavedFile what, const std::string& samplePath, const std::string& lastFolder,
                      const std::string& homeFolder) {
    DialogStart start{StartFolder(samplePath, lastFolder, homeFolder), {}};
    const SavedName name = NameOf(what);
    const fs::path sample(samplePath);
    if (samplePath.empty() || !sample.has_filename())
        start.FileName = name.Untitled;
    else if (what == SavedFile::Sample)
        start.FileName = sample.filename().string(); // the sample's own file, saved again
    else
        start.FileName = sample.stem().string() + name.AfterStem;
    return start;
}

} // namespace Kolvaro
