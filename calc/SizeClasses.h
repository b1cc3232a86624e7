#pragma once
// The size-class boundaries of the soil fractions, mm. The fractions, the curve's class bands
// and anything else that names a class use these same limits.

#include <array>

namespace Kolvaro::SizeClasses {

inline constexpr double ClaySiltBoundary = 0.0048;  // mm
inline constexpr double SiltSandBoundary = 0.072;   // mm
inline constexpr double SandGravelBoundary = 4.7;   // mm
inline constexpr double GravelPlus3Boundary = 75.0; // mm, 3 inches

// The four boundaries from fine to coarse.
inline constexpr std::array<double, 4> Boundaries = {ClaySiltBoundary, SiltSandBoundary,
                                                     SandGravelBoundary, GravelPlus3Boundary};

} // namespace Kolvaro::SizeClasses
