#pragma once
// The Calculate command's driver.

#include <optional>

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "calc/RunOutcome.h"
#include "calc/Water.h"

namespace Kolvaro {

// Reads and checks the input texts in a fixed order and fills the record through the curve
// and method steps. Returns nothing on success, else the first failed check. With a window,
// a failure is shown with ShowErrorBox and the focus moved; a success ends with ShowResults,
// ResultsVisible = true, ApplyResultsVisibility and the ten print boxes unticked.
std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        CalcWindow* window = nullptr);
// The same for the given water: Viscosity = water.Viscosity() instead of the fixed 1.14 mm^2/s.
// With Water{} the run is the one above, to the last bit.
std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        const Water& water, CalcWindow* window = nullptr);

// The same run on outcome.State (a record kept from run to run, as the window's is), leaving in
// outcome its error and its findings; both are there before the window shows the results.
void RunCalculation(RunOutcome& outcome, const CalcInput& input, CalcWindow* window,
                    const Water& water = Water{});

// A run where no window exists: on a fresh record that has the method names.
RunOutcome RunCalculation(const CalcInput& input, const Water& water = Water{});

} // namespace Kolvaro
