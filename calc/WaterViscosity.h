#pragma once
// Liquid water at atmospheric pressure (101.325 kPa): density, dynamic and kinematic
// viscosity from 0 to 100 °C. Sources and accuracy are in docs/references.md.

namespace Kolvaro {

// The temperatures a user may give, °C: above the lower bound, up to and including the upper.
inline constexpr double LowestWaterTemperature = 0.0;
inline constexpr double HighestWaterTemperature = 100.0;

// Density, kg/m^3, of air-free water at 101.325 kPa and t °C (Kell 1975); within 15 ppm of
// IAPWS-95 from 0 to 100 °C.
double WaterDensity(double temperature);

// Dynamic viscosity, μPa·s, at absolute temperature T (K) and density (kg/m^3): the IAPWS
// Formulation 2008 (Huber et al. 2009), mu0 · mu1, with the critical enhancement mu2 = 1, which
// holds everywhere but within a few kelvin of the critical point (647.096 K).
double WaterDynamicViscosity(double kelvin, double density);

// Kinematic viscosity ν = μ/ρ, mm^2/s, of water at t °C and 101.325 kPa; meant for
// 0 < t <= 100 (at 100 °C the liquid is 0.03 K above its boiling point and is taken as liquid).
double WaterKinematicViscosity(double temperature);

} // namespace Kolvaro
