#pragma once
// The one file dialog of every window: Open Sample, Save Sample As, the report's, the
// summary's and the curve's saves. Each starts where DialogStart says, beside the open sample
// or in the last folder used (remembered between runs), and returns a path; writing the file
// is the caller's.

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "ui/filedialog/DialogStart.h"

class QSettings;
class QWidget;

namespace Kolvaro {

// A save dialog as the curve and summary windows and the print command ask for it: the chosen
// path, or an empty text when cancelled.
using ChooseSaveFile = std::function<QString(QWidget* parent, SavedFile what)>;

class QtFileDialogs {
public:
    // openSample gives the open sample's file (empty when none) each time a dialog opens.
    // settingsFile keeps the last folder; by default the program's own settings.
    explicit QtFileDialogs(std::function<std::string()> openSample,
                           const QString& settingsFile = {});
    ~QtFileDialogs();

    // The file the user chose to open, empty when cancelled. The sample filter comes first.
    std::string ChooseToOpen(QWidget* parent);
    // The lab file the user chose to import (File > Import), empty when cancelled; the lab
    // files' filter comes first.
    std::string ChooseLabFile(QWidget* parent);
    // The file the user chose to save to, with the chosen filter's extension when none was
    // typed; empty when cancelled. samplePath names the sample the file is named after.
    QString ChooseToSave(QWidget* parent, SavedFile what, const std::string& samplePath);
    QString ChooseToSave(QWidget* parent, SavedFile what);
    // ChooseToSave for the open sample, as the windows take it.
    ChooseSaveFile SaveChooser();

    // Where the dialogs start now.
    DialogStart OpenStartNow() const;
    DialogStart SaveStartNow(SavedFile what, const std::string& samplePath) const;
    QString LastFolder() const;

private:
    void Remember(const QString& chosenPath);

    std::function<std::string()> OpenSample;
    std::unique_ptr<QSettings> Settings;
};

} // namespace Kolvaro
