#pragma once
// File > Import's lab files on Qt: the lab-file dialog, a choice of the sheet when a
// spreadsheet has several, and the readers: AGS4 for a name ending in .ags (in any case),
// the spreadsheet reader (.xlsx or .ods, told by the file's contents) for any other.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "ui/form/LabFiles.h"

namespace Kolvaro {

class QtLabFiles final : public LabFiles {
public:
    // The chosen lab file's bytes, empty when cancelled.
    using ChooseFile = std::function<std::string(QWidget* parent)>;
    // The sheet chosen of names, nothing when cancelled.
    using ChooseSheetName = std::function<std::optional<std::string>(
        QWidget* parent, const std::string& path, const std::vector<std::string>& names)>;

    // chooseSheet: by default a dialog listing the sheets' names.
    QtLabFiles(QWidget* dialogParent, ChooseFile chooseFile, ChooseSheetName chooseSheet = {});

    std::string ChooseLabFile() override;
    LabFileSheets SheetsOf(const std::string& path) override;
    std::optional<std::string> ChooseSheet(const std::string& path,
                                           const std::vector<std::string>& names) override;
    ImportedSamples ReadSamples(const std::string& path, const std::string& sheet) override;

private:
    QPointer<QWidget> DialogParent;
    ChooseFile Choose;
    ChooseSheetName ChooseSheetDialog;
};

// The sheet dialog: the file's name and a list of its sheets, the first chosen.
std::optional<std::string> AskSheet(QWidget* parent, const std::string& path,
                                    const std::vector<std::string>& names);

} // namespace Kolvaro
