#pragma once
// kolvaro-calc's report options: the PDF path, the print queue, the methods and the form's
// report texts.

#include <optional>
#include <string>

#include "calc/ConductivityUnits.h"
#include "calc/RangeSummary.h"

namespace Kolvaro {

struct ReportOptions {
    std::string Path;    // --report: the PDF file, or the folder for several samples
    bool Print = false;  // --print: each sample as one job on the printer
    std::string Printer; // --printer: that printer's name; empty: the system's default
    std::string Methods; // --methods: "1,2,8" or "all"
    // The form's report texts; not given: the sample file's field line, if any.
    std::optional<std::string> Company;
    std::optional<std::string> Address;
    std::optional<std::string> SampleID;
    std::optional<std::string> SampleInterval;
    std::optional<std::string> SampleDate;
    bool NoLogo = false;
    MeanSet MeanOver = MeanSet::Ten; // --mean-over, for the summary
    // --summary-unit: the summary's second K column beside cm/s.
    ConductivityUnit SummaryUnit = ConductivityUnit::MetresPerDay;
};

} // namespace Kolvaro
