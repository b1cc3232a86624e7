#pragma once
// The steps that fill the method table, in the order a run calls them: Phi, C,
// Applicability, K. The names are filled once, when the main window loads.

#include <optional>

#include "calc/CalcState.h"

namespace Kolvaro {

// The two compaction factors as numbers; nothing where the text is empty.
struct CompactionFactors {
    std::optional<double> Hazen;
    std::optional<double> Uma;
};

// Whether K of the method comes from the general formula K = (g / ν) C phi de^2 and so scales
// with 1 / ν of the water: Slichter, Terzaghi, Beyer, Sauerbrei, Kruger, Kozeny, Zunker and
// USBR always; Hazen and Uma unless a compaction factor replaces the formula (factor × de^2
// holds no water property). ComputeConductivities makes its choice by this function.
bool DependsOnViscosity(int method, const CompactionFactors& factors);

void SetMethodNames(CalcState& state);
void ComputePorosityFactors(CalcState& state);
void SetCoefficients(CalcState& state);
void SetApplicability(CalcState& state);
// K of every method (cm/s). A Hazen factor replaces the general formula for method 1 and
// divides its De by 10; an Uma factor replaces it for method 9.
void ComputeConductivities(CalcState& state, const CompactionFactors& factors);

} // namespace Kolvaro
