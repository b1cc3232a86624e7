#pragma once
// The steps of the calculation. Each works on the one CalcState record, in the fixed order
// that RunCalculation calls them; none reports an error of its own.

#include <optional>
#include <string>

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/CalcWindow.h"

namespace Kolvaro {

// Size-distribution curve. Both interpolations keep their argument, result and bracket in
// the record. Fraction 0..1, diameter mm.
double DiameterAtFraction(CalcState& state, double fraction);
double FractionAtDiameter(CalcState& state, double diameter);
// Sets Clay..Plus3 and, when a window is given, writes the five fraction captions ("0%").
void ComputeSoilFractions(CalcState& state, CalcWindow* window);
// D10, D17, D20, D60, then the De of every method.
void ComputeCharacteristicDiameters(CalcState& state);
// 0.255 * (1 + 0.83^U).
double EstimatedPorosity(double uniformityRatio);

// Conductivity methods.
void SetMethodNames(CalcState& state);
void ComputePorosityFactors(CalcState& state);
void SetCoefficients(CalcState& state);
void SetApplicability(CalcState& state);
// Reads the two compaction texts itself; a Hazen factor divides De of method 1 by 10.
void ComputeConductivities(CalcState& state, const CalcInput& input);

// The error box: MessageText = CR LF CR LF + text, exclamation icon, OK, title "ERROR".
void ShowErrorBox(CalcState& state, CalcWindow& window, const std::string& text);

// The Calculate command's driver. Returns nothing on success, else the first failed check.
// With a window, a failure is shown with ShowErrorBox and the focus moved; a success ends
// with ShowResults, ResultsVisible = true, ApplyResultsVisibility and the ten print boxes
// unticked.
std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        CalcWindow* window = nullptr);

} // namespace Kolvaro
