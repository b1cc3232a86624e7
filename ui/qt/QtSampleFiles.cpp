#include "ui/qt/QtSampleFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

#include "wholefile/WholeFile.h"

namespace Kolvaro {
namespace {

const QString CsvFilter = QStringLiteral("CSV files (*.csv)");
const QString TextFilter = QStringLiteral("Text files (*.txt)");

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

// The path chosen in a save dialog, with the dialog's suffix when none was typed; empty when
// cancelled.
QString RunSaveDialog(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::string QtSampleFiles::ChooseSampleToOpen() {
    const QString folder = LastFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : LastFolder;
    const QString path =
        QFileDialog::getOpenFileName(DialogParent, QStringLiteral("Open Sample"), folder,
                                     QStringLiteral("All files (*);;Sample files (*.csv *.txt)"));
    if (!path.isEmpty())
        LastFolder = QFileInfo(path).absolutePath();
    return ToBytes(path);
}

std::string QtSampleFiles::ChooseSampleToSave(const std::string& current) {
    const QString start =
        current.empty()
            ? QDir(LastFolder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                       : LastFolder)
                  .filePath(QStringLiteral("sample.csv"))
            : FromBytes(current);
    QFileDialog dialog(DialogParent, QStringLiteral("Save Sample As"));
    dialog.setNameFilters({CsvFilter, TextFilter});
    const bool text = QFileInfo(start).suffix().compare("txt", Qt::CaseInsensitive) == 0;
    dialog.selectNameFilter(text ? TextFilter : CsvFilter);
    dialog.setDefaultSuffix(text ? QStringLiteral("txt") : QStringLiteral("csv"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == TextFilter ? QStringLiteral("txt") : QStringLiteral("csv"));
    });
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    const QString path = RunSaveDialog(dialog);
    if (!path.isEmpty())
        LastFolder = QFileInfo(path).absolutePath();
    return ToBytes(path, current);
}

std::string QtSampleFiles::ChooseReportPdf(const std::string& sampleFile) {
    const QFileInfo sample(FromBytes(sampleFile));
    const QString start =
        sampleFile.empty()
            ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("Kolvaro report.pdf"))
            : sample.dir().filePath(sample.completeBaseName() + QStringLiteral(".pdf"));
    QFileDialog dialog(DialogParent, QStringLiteral("Save Report as PDF"));
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    return ToBytes(RunSaveDialog(dialog),
                   sampleFile.empty()
                       ? std::string()
                       : std::filesystem::path(sampleFile).replace_extension(".pdf").string());
}

SampleText QtSampleFiles::ReadFile(const std::string& path) {
    return ReadSampleText(path);
}

std::string QtSampleFiles::WriteFile(const std::string& path, const std::string& text) {
    return WriteWholeFile(path, text);
}

} // namespace Kolvaro
