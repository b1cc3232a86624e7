#pragma once
// The sample-file dialogs and file access of the main window, on Qt: file dialogs, the
// sample reader, and whole-or-nothing writes through WriteWholeFile. Paths are the file
// system's bytes.

#include <QPointer>
#include <QWidget>

#include "ui/form/SampleFiles.h"

namespace Kolvaro {

class QtFileDialogs;
enum class SavedFile;

class QtSampleFiles final : public SampleFiles {
public:
    // The window that the dialogs are modal to, and the dialogs (none: every choice is a
    // cancel, for tests of the file access alone).
    QtSampleFiles(QWidget* dialogParent, QtFileDialogs* dialogs)
        : DialogParent(dialogParent), Dialogs(dialogs) {}

    std::string ChooseSampleToOpen() override;
    std::string ChooseSampleToSave(const std::string& current) override;
    std::string ChooseReportPdf(const std::string& sampleFile) override;
    SampleText ReadFile(const std::string& path) override;
    std::string WriteFile(const std::string& path, const std::string& text) override;

private:
    // The chosen file's bytes, empty when cancelled.
    std::string ChooseToSave(SavedFile what, const std::string& sample);

    QPointer<QWidget> DialogParent;
    QtFileDialogs* Dialogs;
};

} // namespace Kolvaro
