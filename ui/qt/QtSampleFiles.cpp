#include "ui/qt/QtSampleFiles.h"

#include <QFile>

#include "ui/filedialog/qt/QtFileDialogs.h"
#include "wholefile/qt/WholeFile.h"

namespace Kolvaro {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

std::string QtSampleFiles::ChooseSampleToOpen() {
    return Dialogs != nullptr ? Dialogs->ChooseToOpen(DialogParent) : std::string();
}

std::string QtSampleFiles::ChooseSampleToSave(const std::string& current) {
    return Dialogs != nullptr
               ? Dialogs->ChooseToSave(DialogParent, SavedFile::Sample, current).toStdString()
               : std::string();
}

std::string QtSampleFiles::ChooseReportPdf(const std::string& sampleFile) {
    return Dialogs != nullptr
               ? Dialogs->ChooseToSave(DialogParent, SavedFile::ReportPdf, sampleFile).toStdString()
               : std::string();
}

SampleText QtSampleFiles::ReadFile(const std::string& path) {
    return ReadSampleText(QFile::encodeName(FromUtf8(path)).toStdString());
}

std::string QtSampleFiles::WriteFile(const std::string& path, const std::string& text) {
    return WriteWholeFile(FromUtf8(path),
                          QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace Kolvaro
