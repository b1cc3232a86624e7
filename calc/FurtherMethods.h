#pragma once
// The further methods' conductivities for a successful run: each method of FurtherMethodData
// evaluated on the run's curve, porosity and water, with the values it used, its range verdict
// and its citation. Nothing here changes the run's record or the ten methods.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcState.h"
#include "calc/FurtherMethodData.h"
#include "calc/FurtherRangeVerdict.h"

namespace Kolvaro {

// A value a method used: a diameter in mm ("d10", "d50", "de", "Deff", "GM", "d5", ...) or a
// plain number ("n", "e", "σφ").
struct FurtherValue {
    std::string_view Symbol;
    double Value = 0.0;
};

struct FurtherMethodResult {
    FurtherMethod Method = FurtherMethod::HazenSimplified;
    std::string_view Name;
    // Hydraulic conductivity, cm/s; nothing when the method cannot apply to the sample.
    std::optional<double> K;
    // Why K is missing ("d5 and d95 lie outside the curve ..."); empty when K is given.
    std::string Refusal;
    std::vector<FurtherValue> Diameters; // mm, in the order the formula names them
    std::vector<FurtherValue> Parameters;
    FurtherRangeVerdict Verdict;
    bool UsesRunWater = false; // K is proportional to g/ν of the run's water
    std::string_view CitationKey;
};

// Evaluates every further method, in FurtherMethodData order, on the record of a successful
// run (RunCalculation returned nothing): its Curve, PorosityUsed, Gravity and Viscosity. The
// d-values are read with the run's own DiameterAtFraction on a copy of the record, so d10 is
// the run's D10 to the bit; a fraction outside the curve's first and last points gives no
// d-value, and a method that needs it gives no K.
std::array<FurtherMethodResult, FurtherMethodCount> ComputeFurtherMethods(const CalcState& state);

} // namespace Kolvaro
