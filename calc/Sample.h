#pragma once
// One sample: every text of the entry form, as typed or read from a sample file.

#include <string>

#include "calc/CalcInput.h"

namespace Kolvaro {

// The engine converts and checks the texts when a run reads them; a sample holds them as they
// stand, so that it saves, compares and prints exactly what was typed.
struct Sample {
    CalcInput Input; // what the calculation reads: the sieve rows, the porosity, the two factors
    // The report texts, in form order; only the printed report and the summary show them.
    std::string Company;
    std::string Address;
    std::string SampleID;
    std::string SampleInterval;
    std::string SampleDate;
    // The water temperature, °C, as typed or read; empty: the program's fixed water. Set in
    // the window's Options menu, not on the form; a change of it is a calculation input's.
    std::string WaterTemperature;
    friend bool operator==(const Sample&, const Sample&) = default;
};

} // namespace Kolvaro
