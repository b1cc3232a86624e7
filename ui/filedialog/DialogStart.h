#pragma once
// Where the program's file dialogs start: beside the open sample and named after it; with no
// sample open, in the last folder a dialog was left in, else in the home folder. Plain C++.

#include <string>

namespace Kolvaro {

// What a save dialog saves.
enum class SavedFile {
    Sample,     // File > Save Sample As...
    ReportPdf,  // File > Save Report as PDF..., and File > Print's PDF without a printer
    SummaryPdf, // the summary window's Save as PDF... and its Print's PDF
    Curve,      // the curve window's Save As... (PNG, SVG or PDF)
    Results,    // the Samples window's Export All... (CSV or .xlsx), named after the lab file
};

struct DialogStart {
    std::string Folder;   // an existing folder, or empty when not even the home folder exists
    std::string FileName; // the name proposed in it; empty for an Open dialog
};

// The paths are the file system's (UTF-8 text); samplePath may be empty (no sample open) or
// relative to the working folder, and a folder that no longer exists is passed over.
DialogStart OpenStart(const std::string& samplePath, const std::string& lastFolder,
                      const std::string& homeFolder);
DialogStart SaveStart(SavedFile what, const std::string& samplePath, const std::string& lastFolder,
                      const std::string& homeFolder);

} // namespace Kolvaro
