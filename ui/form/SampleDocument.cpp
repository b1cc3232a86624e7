#include "ui/form/SampleDocument.h"

#include "samplefile/SampleFile.h"
#include "ui/form/Form1Layout.h"
#include "wholefile/FileIdentity.h"

namespace Kolvaro {

std::string SampleDocument::FileName() const {
    const std::size_t slash = Path.find_last_of('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

void SampleDocument::Attach(const std::string& path, const Sample& texts, std::string fileText,
                            std::optional<SampleMasses> masses) {
    Path = path;
    Saved = texts;
    SavedText = std::move(fileText);
    SavedMasses = std::move(masses);
}

std::string SampleDocument::FileTextFor(const Sample& texts,
                                        const std::optional<SampleMasses>& masses) const {
    if (masses)
        return HasFile() ? FormatMassesTextLike(texts, *masses, SavedText)
                         : FormatMassesText(texts, *masses);
    return HasFile() ? FormatSampleTextLike(texts, SavedText) : FormatSampleText(texts);
}

bool SampleDocument::WouldWriteFinerOverMasses(const std::string& target,
                                               const std::optional<SampleMasses>& masses) const {
    return HasFile() && SavedMasses && !masses && (target == Path || SameFile(target, Path));
}

void SampleDocument::Detach() {
    Path.clear();
    Saved = {};
    SavedText.clear();
    SavedMasses.reset();
}

bool SampleDocument::Modified(const Sample& texts,
                              const std::optional<SampleMasses>& masses) const {
    return HasFile() && (texts != Saved || masses != SavedMasses);
}

std::string SampleDocument::WindowTitle(bool modified) const {
    if (!HasFile())
        return Layout::WindowCaption;
    return FileName() + (modified ? "*" : "") + " - " + Layout::WindowCaption;
}

std::string SampleDocument::SaveChangesQuestion() const {
    return "\r\n\r\nSave the changes to " + FileName() + "?";
}

std::string SampleDocument::OverwriteRefusal(const std::string& output,
                                             const std::string& target) const {
    if (!HasFile() || !SameFile(target, Path))
        return {};
    return "The " + output + " would overwrite the sample file " + Path + ".";
}

} // namespace Kolvaro
