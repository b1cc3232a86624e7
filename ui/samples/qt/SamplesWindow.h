#pragma once
// View > Samples on Qt: the list of the last import's samples in a table, and the buttons
// Show (also a double-click, or Enter), Calculate All and Export All. Esc closes the window.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include "ui/samples/SamplesWindowModel.h"

class QPushButton;
class QTableView;

namespace Kolvaro {

class CommandButtonKeys;
class SampleListItemModel;

inline const QString SamplesWindowCaption = QStringLiteral("Kolvaro - Samples");

class SamplesWindow final : public QWidget, public SamplesView {
public:
    // The file the user chose to export the results of the lab file at labFile to (an empty
    // text when cancelled).
    using ChooseExportFile =
        std::function<std::string(QWidget* parent, const std::string& labFile)>;

    SamplesWindow(SamplesWindowModel& model, ChooseExportFile chooseFile,
                  QWidget* parent = nullptr);
    ~SamplesWindow() override;

    void ListChanged() override;
    void ShowWindow() override;

    // The commands of the buttons.
    void ShowChosen();
    void CalculateAll();
    void ExportAll();

    QTableView* View() const { return TableView; }
    QPushButton* ShowButton() const { return Show; }
    QPushButton* CalculateButton() const { return Calculate; }
    QPushButton* ExportButton() const { return Export; }

private:
    SamplesWindowModel& Model;
    ChooseExportFile ChooseFile;
    SampleListItemModel* Items = nullptr;
    QTableView* TableView = nullptr;
    QPushButton* Show = nullptr;
    QPushButton* Calculate = nullptr;
    QPushButton* Export = nullptr;
    CommandButtonKeys* Keys = nullptr;
};

} // namespace Kolvaro
