#pragma once
// The grade scale of Wentworth (1922), limits in mm (powers of two, so whole phi units), as
// data. Each class runs from its lower limit (included) to the next class's.

#include <array>

namespace Kolvaro::WentworthScale {

struct Grade {
    double From; // mm
    const char* Name;
};

// Fine to coarse.
inline constexpr std::array<Grade, 11> Grades{{
    {0.0, "clay"},
    {1.0 / 256.0, "silt"},
    {1.0 / 16.0, "very fine sand"},
    {1.0 / 8.0, "fine sand"},
    {1.0 / 4.0, "medium sand"},
    {1.0 / 2.0, "coarse sand"},
    {1.0, "very coarse sand"},
    {2.0, "granule"},
    {4.0, "pebble"},
    {64.0, "cobble"},
    {256.0, "boulder"},
}};

// The grade holding a diameter, mm.
const char* GradeOf(double diameter);

} // namespace Kolvaro::WentworthScale
