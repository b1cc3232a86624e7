#include "ui/qt/QtSampleFiles.h"

#include <QFile>
#include <QFileInfo>

#include "ui/filedialog/qt/QtFileDialogs.h"
#include "wholefile/WholeFile.h"

namespace Kolvaro {

namespace {

// File names as the form keeps them (the file system's bytes) and as the dialogs do.
QString FromBytes(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The dialog's choice as bytes. A QString cannot hold a name that is not UTF-8, so where the
// choice is the proposed file, or a name in its folder, the proposal's own bytes are kept.
std::string ToBytes(const QString& chosen, const std::string& proposed) {
    if (chosen.isEmpty() || proposed.empty())
        return ToBytes(chosen);
    const std::size_t slash = proposed.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : proposed.substr(0, slash);
    const std::string name = slash == std::string::npos ? proposed : proposed.substr(slash + 1);
    const QFileInfo choice(chosen);
    if (choice.absolutePath() != QFileInfo(FromBytes(folder)).absoluteFilePath())
        return ToBytes(chosen);
    return folder + "/" +
           (choice.fileName() == FromBytes(name) ? name : ToBytes(choice.fileName()));
}

} // namespace

std::string QtSampleFiles::ChooseSampleToOpen() {
    return Dialogs != nullptr ? Dialogs->ChooseToOpen(DialogParent) : std::string();
}

std::string QtSampleFiles::ChooseToSave(SavedFile what, const std::string& sample) {
    if (Dialogs == nullptr)
        return {};
    const DialogStart start = Dialogs->SaveStartNow(what, sample);
    return ToBytes(Dialogs->ChooseToSave(DialogParent, what, sample),
                   start.Folder.empty() ? start.FileName : start.Folder + "/" + start.FileName);
}

std::string QtSampleFiles::ChooseSampleToSave(const std::string& current) {
    return ChooseToSave(SavedFile::Sample, current);
}

std::string QtSampleFiles::ChooseReportPdf(const std::string& sampleFile) {
    return ChooseToSave(SavedFile::ReportPdf, sampleFile);
}

SampleText QtSampleFiles::ReadFile(const std::string& path) {
    return ReadSampleText(path);
}

std::string QtSampleFiles::WriteFile(const std::string& path, const std::string& text) {
    return WriteWholeFile(path, text);
}

} // namespace Kolvaro
