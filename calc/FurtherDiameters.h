#pragma once
// The whole-curve diameters of the further methods, each a sum over the curve's intervals
// between neighbouring points (ds the smaller, dl the larger diameter, ΔF the fraction between
// them). The fraction finer than the first point (0 on a curve the run accepted) enters
// Kozeny's and Zamarin's sums as 3/2 F1/d1. Diameters in mm.

#include "calc/SizeCurve.h"

namespace Kolvaro {

// Vukovic & Soro's Kozeny diameter: 1/de = 3/2 F1/d1 + Σ ΔF (dl + ds) / (2 dl ds).
double KozenyCarmanDiameter(const SizeCurve& curve);
// Zamarin's diameter: 1/de = 3/2 F1/d1 + Σ ΔF ln(dl/ds) / (dl - ds).
double ZamarinDiameter(const SizeCurve& curve);
// Carrier's effective diameter: D_eff = Σ ΔF / Σ ΔF / (Dl^0.404 Ds^0.595) with D in cm, as
// Carrier writes it (the exponents do not add up to 1, so the unit matters); returned in mm.
double CarrierDiameter(const SizeCurve& curve);
// The geometric mean diameter by the method of moments: ln GM = Σ ΔF ln √(dl ds) / Σ ΔF.
double GeometricMeanDiameter(const SizeCurve& curve);
// Folk & Ward's inclusive graphic standard deviation, φ units (φ = -log2 d[mm]), from the
// diameters at 5, 16, 84 and 95 % finer: (φ16 - φ84)/4 + (φ5 - φ95)/6.6.
double FolkWardSorting(double d5, double d16, double d84, double d95);

} // namespace Kolvaro
