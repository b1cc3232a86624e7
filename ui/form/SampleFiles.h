#pragma once
// What the main window's file commands need of the system: the file dialogs, and reading and
// writing a file whole.

#include <string>

#include "samplefile/SampleFile.h"

namespace Kolvaro {

class SampleFiles {
public:
    virtual ~SampleFiles() = default;

    // The file the user chose to open a sample from (any name); empty when cancelled.
    virtual std::string ChooseSampleToOpen() = 0;
    // The file the user chose to save the sample to (offering .csv and .txt), starting from
    // current, the sample's present file or empty; empty when cancelled.
    virtual std::string ChooseSampleToSave(const std::string& current) = 0;
    // The PDF file the user chose for the report, starting from the sample's present file or
    // empty; empty when cancelled.
    virtual std::string ChooseReportPdf(const std::string& sampleFile) = 0;

    // The file's text, or why it cannot be read (at most MaxSampleFileBytes).
    virtual SampleText ReadFile(const std::string& path) = 0;
    // Writes text as the whole file, or leaves the file as it was. Returns why it could not
    // be written, or an empty text.
    virtual std::string WriteFile(const std::string& path, const std::string& text) = 0;
};

} // namespace Kolvaro
