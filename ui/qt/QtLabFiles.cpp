#include "ui/qt/QtLabFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QStringList>

#include "import/Ags4Samples.h"
#include "import/qt/SpreadsheetFile.h"
#include "samplefile/SampleFile.h"

namespace Kolvaro {
namespace {

bool IsAgs4(const std::string& path) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path)))
               .suffix()
               .compare(QStringLiteral("ags"), Qt::CaseInsensitive) == 0;
}

} // namespace

QtLabFiles::QtLabFiles(QWidget* dialogParent, ChooseFile chooseFile, ChooseSheetName chooseSheet)
    : DialogParent(dialogParent), Choose(std::move(chooseFile)),
      ChooseSheetDialog(chooseSheet ? std::move(chooseSheet) : ChooseSheetName(AskSheet)) {}

std::string QtLabFiles::ChooseLabFile() {
    return Choose ? Choose(DialogParent) : std::string();
}

LabFileSheets QtLabFiles::SheetsOf(const std::string& path) {
    if (IsAgs4(path))
        return {};
    SpreadsheetSheet sheet = ReadSpreadsheetSheet(path, {});
    return {std::move(sheet.SheetNames), std::move(sheet.Error)};
}

std::optional<std::string> QtLabFiles::ChooseSheet(const std::string& path,
                                                   const std::vector<std::string>& names) {
    return ChooseSheetDialog(DialogParent, path, names);
}

ImportedSamples QtLabFiles::ReadSamples(const std::string& path, const std::string& sheet) {
    if (!IsAgs4(path))
        return ReadSpreadsheetSamples(path, sheet);
    const SampleText text = ReadSampleText(path);
    if (!text.Error.empty()) {
        ImportedSamples failed;
        failed.Error = text.Error;
        return failed;
    }
    return ReadAgs4Samples(text.Text);
}

std::optional<std::string> AskSheet(QWidget* parent, const std::string& path,
                                    const std::vector<std::string>& names) {
    QStringList items;
    for (const std::string& name : names)
        items << QString::fromStdString(name);
    const QString file = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
    bool chosen = false;
    const QString item = QInputDialog::getItem(
        parent, QStringLiteral("Import"), file + QStringLiteral(" has several sheets. Import:"),
        items, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    const auto index = items.indexOf(item);
    return index < 0 ? std::nullopt : std::optional<std::string>(names[index]);
}

} // namespace Kolvaro
