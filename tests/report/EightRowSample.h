#pragma once
// The eight-row sieve sample, calculated, as the report tests print it.

#include <utility>

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "report/ReportInput.h"

namespace Kolvaro::Testing {

inline CalcInput EightRowInput() {
    const std::pair<const char*, const char*> rows[] = {
        {"0", "0.04"},   {"4", "0.075"}, {"12", "0.15"}, {"20", "0.21"},
        {"45", "0.425"}, {"70", "0.85"}, {"92", "2"},    {"100", "6.3"}};
    CalcInput input;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        input.Percent[i] = rows[i].first;
        input.Dia[i] = rows[i].second;
    }
    return input;
}

// The state a successful run leaves for these texts.
inline CalcState Calculated(const CalcInput& input) {
    CalcState state;
    SetMethodNames(state);
    RunCalculation(state, input);
    return state;
}

inline ReportInput FormTexts() {
    ReportInput input;
    input.Company = "Acme Drilling Ltd";
    input.Address = "12 Well Road, Springfield";
    input.SampleID = "BH-3 S2";
    input.SampleInterval = "4.5 - 5.0 m";
    input.SampleDate = "2024-05-17";
    return input;
}

} // namespace Kolvaro::Testing
