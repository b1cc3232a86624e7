#pragma once
// The sample-file dialogs and file access of the main window, on Qt: file dialogs, the
// sample reader, and whole-or-nothing writes through WriteWholeFile. Paths are the file
// system's bytes.

#include <QPointer>
#include <QWidget>

#include "ui/form/SampleFiles.h"

namespace Kolvaro {

class QtSampleFiles final : public SampleFiles {
public:
    // The window that the dialogs are modal to.
    explicit QtSampleFiles(QWidget* dialogParent) : DialogParent(dialogParent) {}

    std::string ChooseSampleToOpen() override;
    std::string ChooseSampleToSave(const std::string& current) override;
    std::string ChooseReportPdf(const std::string& sampleFile) override;
    SampleText ReadFile(const std::string& path) override;
    std::string WriteFile(const std::string& path, const std::string& text) override;

private:
    QPointer<QWidget> DialogParent;
    QString LastFolder; // where the last dialog was left
};

} // namespace Kolvaro
