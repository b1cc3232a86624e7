#pragma once
// kolvaro-calc's report options: the PDF path, the print queue, the methods and the form's
// report texts.

#include <string>

namespace Kolvaro {

struct ReportOptions {
    std::string Path;    // --report: the PDF file, or the folder for several samples
    bool Print = false;  // --print: each sample as one job on the printer
    std::string Printer; // --printer: that printer's name; empty: the system's default
    std::string Methods; // --methods: "1,2,8" or "all"
    std::string Company;
    std::string Address;
    std::string SampleID;
    std::string SampleInterval;
    std::string SampleDate;
    bool NoLogo = false;
};

} // namespace Kolvaro
