#pragma once
// The summary shown as its pages, with Print (the default printer, as File > Print) and Save
// as PDF, and the choice of the methods the headline mean is over (the ten of the form, or
// all twenty). Enter presses the focused button (Save as PDF… by default), Esc closes the
// window.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "calc/ConductivityUnits.h"
#include "calc/RangeSummary.h"
#include "report/ReportInput.h"
#include "report/qt/PrintCommand.h"
#include "ui/filedialog/qt/QtFileDialogs.h"

class QCheckBox;
class QButtonGroup;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace Kolvaro {

class CommandButtonKeys;
class Form1;

inline const QString SummaryWindowCaption = QStringLiteral("Kolvaro - Summary");
inline const std::string NoPrinterSummaryQuestion =
    "No printer is available. Save the summary as a PDF file instead?";
// After a printer's own message (PrinterJobText), for a job that the printer did not take.
inline const std::string SummaryPrinterFailedQuestion = " Save the summary as a PDF file instead?";

// The second units the summary offers beside cm/s, the first the default.
inline constexpr std::array<ConductivityUnit, 3> SummaryUnits{ConductivityUnit::MetresPerDay,
                                                              ConductivityUnit::MetresPerSecond,
                                                              ConductivityUnit::FeetPerDay};

enum class SummaryOutcome { Printed, SavedAsPdf, NotDone, Failed };

class SummaryWindow final : public QWidget {
public:
    // The page is drawn from the form's last results and its texts as they stand when drawn.
    SummaryWindow(Form1& form, ChooseSaveFile chooseFile, PrintDevices devices,
                  QWidget* parent = nullptr);
    ~SummaryWindow() override;

    // Draws the page again from the form.
    void Refresh();
    SummaryOutcome Print();
    SummaryOutcome SaveAsPdf();
    void SetClosedHandler(std::function<void()> closed) { Closed = std::move(closed); }

    QPushButton* PrintButton() const { return PrintPage; }
    QPushButton* SaveButton() const { return Save; }
    QCheckBox* MeanOverAllBox() const { return MeanOverAll; }
    // The methods the headline mean is over, as chosen.
    MeanSet MeanOver() const;
    // What the pages are drawn from: the form's report input with the chosen second unit and
    // the mean's set.
    ReportInput SummaryInput() const;
    // The second unit's radio buttons, by the index of SummaryUnits.
    QButtonGroup* UnitChoice() const { return SecondUnit; }
    // The unit of the second K column, as chosen.
    ConductivityUnit ChosenUnit() const;
    QPrintPreviewWidget* Preview() const { return Page; }
    const CommandButtonKeys& Keyboard() const { return *Keys; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowError(const std::string& message);

    Form1& Form;
    ChooseSaveFile ChooseFile;
    PrintDevices Devices;
    std::function<void()> Closed;
    std::unique_ptr<QPrinter> PreviewPrinter;
    QPrintPreviewWidget* Page = nullptr;
    QPushButton* PrintPage = nullptr;
    QPushButton* Save = nullptr;
    QCheckBox* MeanOverAll = nullptr;
    QButtonGroup* SecondUnit = nullptr;
    CommandButtonKeys* Keys = nullptr;
};

} // namespace Kolvaro
