#pragma once
// The sample file that the main window's form belongs to, if any: its path, the texts it
// holds, the window title and the question before the form's changes are dropped.

#include <optional>
#include <string>

#include "calc/Sample.h"
#include "samplefile/SampleMasses.h"

namespace Kolvaro {

class SampleDocument {
public:
    bool HasFile() const { return !Path.empty(); }
    const std::string& FilePath() const { return Path; }
    // The last part of the path, as the title and the question name the file.
    std::string FileName() const;

    // The form now holds what the file at path holds; fileText is the file's whole text, and
    // masses the masses retained it holds, if it holds any.
    void Attach(const std::string& path, const Sample& texts, std::string fileText,
                std::optional<SampleMasses> masses = std::nullopt);
    // The form belongs to no file any more.
    void Detach();
    // True when a file is involved and the form (its texts and masses) differs from it.
    bool Modified(const Sample& texts, const std::optional<SampleMasses>& masses = {}) const;
    // The file holds masses retained.
    bool HoldsMasses() const { return SavedMasses.has_value(); }
    // True when writing a sample of % finer (no masses) to target would write over the masses
    // of the sample's file.
    bool WouldWriteFinerOverMasses(const std::string& target,
                                   const std::optional<SampleMasses>& masses) const;

    // "name - caption" once a file is opened or saved, "name* - caption" while the form
    // differs from it; the caption alone without a file.
    std::string WindowTitle(bool modified) const;
    // The file's text for texts: in the form of the file the form was opened from or last
    // saved to (its comments, separator, header kept), else in the program's own.
    // With masses, the masses are written, and the sample's rows are not.
    std::string FileTextFor(const Sample& texts,
                            const std::optional<SampleMasses>& masses = {}) const;
    // The text of the save-changes question.
    std::string SaveChangesQuestion() const;
    // "The <output> would overwrite the sample file <file>." when target is the sample's file
    // (the same file however it is spelled or linked), else empty. output: "report".
    std::string OverwriteRefusal(const std::string& output, const std::string& target) const;

private:
    std::string Path;
    Sample Saved;
    std::string SavedText; // the file's text as it was opened or saved
    std::optional<SampleMasses> SavedMasses;
};

} // namespace Kolvaro
