#pragma once
// The d-values of a size curve, its coefficients of uniformity and curvature, and its fines
// and gravel shares by the sieves of the Unified Soil Classification System.

#include <array>
#include <optional>

#include "describe/CurveReader.h"

namespace Kolvaro {

struct GradationValues {
    // Diameter, mm, at 5, 10, ... 95 % passing.
    CurveReading D5, D10, D16, D25, D30, D50, D60, D75, D84, D90, D95;
    std::optional<double> Cu; // coefficient of uniformity d60 / d10 (the form's U)
    std::optional<double> Cc; // coefficient of curvature d30² / (d10 d60)
    CurveReading Fines;       // fraction finer than 0.075 mm (No. 200 sieve), 0..1
    CurveReading Gravel;      // fraction between 4.75 mm (No. 4) and 75 mm (3 in), 0..1
};

// One d-value: its percentage passing, its key ("d5") and where it is kept.
struct DValueField {
    int Percent;
    const char* Key;
    CurveReading GradationValues::*Reading;
};

inline constexpr std::array<DValueField, 11> DValueFields{{
    {5, "d5", &GradationValues::D5},
    {10, "d10", &GradationValues::D10},
    {16, "d16", &GradationValues::D16},
    {25, "d25", &GradationValues::D25},
    {30, "d30", &GradationValues::D30},
    {50, "d50", &GradationValues::D50},
    {60, "d60", &GradationValues::D60},
    {75, "d75", &GradationValues::D75},
    {84, "d84", &GradationValues::D84},
    {90, "d90", &GradationValues::D90},
    {95, "d95", &GradationValues::D95},
}};

// The sieves of the shares, mm.
inline constexpr double FinesSieve = 0.075;    // No. 200
inline constexpr double GravelSieve = 4.75;    // No. 4
inline constexpr double CobblesSieve = 75.0;   // 3 in
inline constexpr double BouldersSieve = 300.0; // 12 in

// Reads every value off the curve. A coefficient that would not be a finite number is left
// out.
GradationValues ComputeGradationValues(CurveReader& reader);

// d60 / d10 and d30² / (d10 d60), each only when finite; the second is formed as
// (d30 / d10) (d30 / d60) so that no square overflows.
std::optional<double> UniformityCoefficient(double d10, double d60);
std::optional<double> CurvatureCoefficient(double d10, double d30, double d60);

} // namespace Kolvaro
