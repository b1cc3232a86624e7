#pragma once
// The verbal classes of the Folk and Ward (1957) graphic measures, in phi units, as data.
// Each class runs from its lower limit (included) to the next class's lower limit.

#include <array>
#include <limits>
#include <span>

namespace Kolvaro::FolkWardClasses {

struct VerbalClass {
    double From; // lower limit, phi units for sorting and skewness, ratio for kurtosis
    const char* Name;
};

inline constexpr double Lowest = -std::numeric_limits<double>::infinity();

// Inclusive graphic standard deviation, phi.
inline constexpr std::array<VerbalClass, 7> Sorting{{
    {Lowest, "very well sorted"},
    {0.35, "well sorted"},
    {0.50, "moderately well sorted"},
    {0.71, "moderately sorted"},
    {1.00, "poorly sorted"},
    {2.00, "very poorly sorted"},
    {4.00, "extremely poorly sorted"},
}};

// Inclusive graphic skewness in phi: positive towards the fine tail.
inline constexpr std::array<VerbalClass, 5> Skewness{{
    {Lowest, "very coarse skewed"},
    {-0.30, "coarse skewed"},
    {-0.10, "symmetrical"},
    {0.10, "fine skewed"},
    {0.30, "very fine skewed"},
}};

// Graphic kurtosis.
inline constexpr std::array<VerbalClass, 6> Kurtosis{{
    {Lowest, "very platykurtic"},
    {0.67, "platykurtic"},
    {0.90, "mesokurtic"},
    {1.11, "leptokurtic"},
    {1.50, "very leptokurtic"},
    {3.00, "extremely leptokurtic"},
}};

// The class whose range holds the value.
const char* ClassOf(std::span<const VerbalClass> classes, double value);

} // namespace Kolvaro::FolkWardClasses
