#include "cli/report/SampleReports.h"

#include <QString>

#include <ostream>

#include "calc/SilentCalcWindow.h"
#include "report/qt/PdfReport.h"
#include "report/qt/SystemReportLocale.h"

namespace Kolvaro {

SampleReports::SampleReports(ReportInput input, std::vector<std::string> pdfPaths)
    : Input(std::move(input)), PdfPaths(std::move(pdfPaths)) {}

bool SampleReports::Write(std::size_t index, const SampleOutcome& sample, std::ostream& err) {
    const std::string& pdf = PdfPaths.at(index);
    const std::string file = sample.File == "-" ? "standard input" : sample.File;
    if (sample.Error) {
        err << "kolvaro-calc: " << file << ": no report, the calculation failed\n";
        return true;
    }
    CalcState state = sample.State;
    SilentCalcWindow window;
    const QString path = QString::fromStdString(pdf);
    if (PrintReportToPdf(path, state, Input, SystemReportLocale(), window) == PdfOutcome::Written)
        return true;
    err << "kolvaro-calc: " << PdfWriteFailedText(path) << '\n';
    return false;
}

} // namespace Kolvaro
