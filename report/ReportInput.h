#pragma once
// What a printed report reads of the entry form, as typed when Print is chosen.

#include <array>
#include <string>

namespace Kolvaro {

struct ReportInput {
    std::string Company;
    std::string Address;
    std::string SampleID;
    std::string SampleInterval;
    std::string SampleDate;
    std::string Porosity;
    std::string CompactionHazen;
    std::string CompactionUma;
    std::array<bool, 11> PrintChk{}; // index 1..10 = method number; index 0 unused
    bool PrintLogo = true;
};

} // namespace Kolvaro
