#pragma once
// Intrinsic permeability k = K ν / g: the conductivity with the water taken out.

#include "calc/CalcState.h"

namespace Kolvaro {

inline constexpr double SquareMetresPerDarcy = 9.869233e-13; // 1 D, m^2

// k, m^2, from K in cm/s, the kinematic viscosity ν in mm^2/s of the water that K was computed
// for, and g in m/s^2: k = (K / 100 m/s) (ν 1e-6 m^2/s) / g.
double IntrinsicPermeability(double conductivity, double viscosity, double gravity);

// k, m^2, of a method of a finished run, with the run's own Viscosity and Gravity. For every
// method whose K comes from the general formula this is C phi de^2 (times the unit factor) and
// so the same for any water, to rounding; for a compaction factor's K it is not.
double IntrinsicPermeability(const CalcState& state, int method);

// k in darcy, from k in m^2.
double Darcies(double squareMetres);

} // namespace Kolvaro
