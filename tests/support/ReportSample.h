#pragma once
// What the report tests print: a calculated sample and the form's report texts.

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/RunOutcome.h"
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
    input.Sample.Company = "Acme Drilling Ltd";
    input.Sample.Address = "12 Well Road, Springfield";
    input.Sample.SampleID = "BH-3 S2";
    input.Sample.SampleInterval = "4.5 - 5.0 m";
    input.Sample.SampleDate = "2024-05-17";
    return input;
}

// The input with these calculation texts, and what a successful run of them found on state.
inline ReportInput WithCalculated(ReportInput input, const CalcInput& calculated,
                                  const CalcState& state) {
    input.Sample.Input = calculated;
    input.Run = FindingsOf(calculated, state, true);
    return input;
}

} // namespace Kolvaro::Testing
