#pragma once
// What the report tests print: a calculated sample and the form's report texts.

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "report/ReportInput.h"
#include "tests/support/EightRowSample.h"

namespace Kolvaro::Testing {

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
