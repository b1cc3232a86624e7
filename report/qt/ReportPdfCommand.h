#pragma once
// File > Save Report as PDF: the pages of the Print command written to a chosen PDF file,
// whatever printers exist.

#include <filesystem>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "report/ReportInput.h"
#include "report/qt/PdfReport.h"

namespace Kolvaro {

// Writes the ticked methods' pages (PrintReport) with the system's short date and decimal
// separator to path. No box ticked: the Print command's error box; a file that cannot be
// written: the error box naming it. Messages go through window.
PdfOutcome SaveReportAsPdf(const std::filesystem::path& path, const ReportInput& input,
                           CalcState& state, CalcWindow& window);

} // namespace Kolvaro
