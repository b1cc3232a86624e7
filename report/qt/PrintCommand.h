#pragma once
// File > Print: the report goes to the system's default printer without any dialog. With no
// printer, or one that cannot be opened, the user may save the same pages as a PDF file.

#include <QString>

#include <functional>
#include <memory>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"

class QPrinter;
class QWidget;

namespace Kolvaro {

inline const std::string NoPrinterQuestion =
    "No printer is available. Save the report as a PDF file instead?";
inline const std::string NoPrinterTitle = "NO PRINTER";

// Where the command's pages can go; the system's by default, replaceable in tests.
struct PrintDevices {
    // The default printer ready for output, or null when there is none.
    std::function<std::unique_ptr<QPrinter>()> DefaultPrinter;
    // The PDF file the user chose, or an empty text when the choice was cancelled.
    std::function<QString(QWidget* parent)> ChoosePdfFile;
};

PrintDevices SystemPrintDevices();

enum class PrintOutcome { NoMethods, Printed, SavedAsPdf, NotPrinted, PdfFailed };

// Prints the ticked methods (PrintReport) with the system's short date and decimal
// separator. Messages go through window; state.MessageText holds the last one shown.
PrintOutcome RunPrintCommand(QWidget* parent, const ReportInput& input, CalcState& state,
                             CalcWindow& window,
                             const PrintDevices& devices = SystemPrintDevices());

} // namespace Kolvaro
