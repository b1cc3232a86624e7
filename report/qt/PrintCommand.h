#pragma once
// File > Print: the report goes to the system's default printer without any dialog. With no
// printer, or one that cannot be opened, the user may save the same pages as a PDF file, whose
// name the window layer's file dialog asks for.

#include <QString>

#include <functional>
#include <optional>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/qt/PrinterQueue.h"

namespace Kolvaro {

inline const std::string NoPrinterQuestion =
    "No printer is available. Save the report as a PDF file instead?";
inline const std::string NoPrinterTitle = "NO PRINTER";
// After a printer's own message (PrinterJobText): a job that the printer did not take, and one
// that waits in the queue of a stopped printer.
inline const std::string PrinterFailedQuestion = " Save the report as a PDF file instead?";
inline const std::string PrinterFailedTitle = "PRINTER ERROR";
inline const std::string PrinterStoppedNote = " It prints when the printer is started again.";
inline const std::string PrinterStoppedTitle = "PRINTER STOPPED";

// Where the command's pages can go; replaceable in tests.
struct PrintDevices {
    // The default printer, or nothing when there is none.
    std::function<std::optional<PrinterQueue>()> DefaultPrinter;
    // The PDF file the user chose, or an empty text when the choice was cancelled (or there is
    // no one to ask).
    std::function<QString()> ChoosePdfFile;
};

// The system's default printer, and the PDF file from choosePdfFile.
PrintDevices SystemPrintDevices(std::function<QString()> choosePdfFile);

enum class PrintOutcome { NoMethods, Printed, WaitingInQueue, SavedAsPdf, NotPrinted, PdfFailed };

// Prints the ticked methods (PrintReport) with the system's short date and decimal separator,
// on the default printer's paper with the page's origin at its printable area's corner, as one
// job. A stopped printer keeps the job and the user is told so; a printer that does not take
// the job is named with the print service's reason, and the user may save a PDF instead.
// Messages go through window; state.MessageText holds the last one shown.
PrintOutcome RunPrintCommand(const ReportInput& input, CalcState& state, CalcWindow& window,
                             const PrintDevices& devices);

} // namespace Kolvaro
