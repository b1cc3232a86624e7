#pragma once
// The size fractions of ISO 14688-1, their limits in mm and their names, as data.

#include <array>
#include <cstddef>
#include <limits>

namespace Kolvaro::IsoSizeScale {

enum class Fraction { Clay, Silt, Sand, Gravel, Cobbles, Boulders };

struct Subfraction {
    Fraction Of;
    const char* Name;   // "fine", "medium", "coarse"; the word before the principal noun
    const char* Symbol; // "FSa"
    double UpperLimit;  // mm, the subfraction is finer than this
};

// Fine, medium and coarse parts of silt, sand and gravel, fine to coarse.
inline constexpr std::array<Subfraction, 9> Subfractions{{
    {Fraction::Silt, "fine", "FSi", 0.0063},
    {Fraction::Silt, "medium", "MSi", 0.02},
    {Fraction::Silt, "coarse", "CSi", 0.063},
    {Fraction::Sand, "fine", "FSa", 0.2},
    {Fraction::Sand, "medium", "MSa", 0.63},
    {Fraction::Sand, "coarse", "CSa", 2.0},
    {Fraction::Gravel, "fine", "FGr", 6.3},
    {Fraction::Gravel, "medium", "MGr", 20.0},
    {Fraction::Gravel, "coarse", "CGr", 63.0},
}};

struct FractionName {
    Fraction Which;
    const char* Noun;          // the principal fraction, in capitals: "SAND"
    const char* Adjective;     // as a secondary fraction: "sandy"; "with cobbles" follows
    const char* Symbol;        // "Sa"
    double UpperLimit;         // mm, the fraction is finer than this
    bool AdjectiveFollowsNoun; // "GRAVEL with cobbles" rather than a word before it
};

// Fine to coarse. The upper limit of one is the lower limit of the next.
inline constexpr std::array<FractionName, 6> Fractions{{
    {Fraction::Clay, "CLAY", "clayey", "Cl", 0.002, false},
    {Fraction::Silt, "SILT", "silty", "Si", 0.063, false},
    {Fraction::Sand, "SAND", "sandy", "Sa", 2.0, false},
    {Fraction::Gravel, "GRAVEL", "gravelly", "Gr", 63.0, false},
    {Fraction::Cobbles, "COBBLES", "with cobbles", "Co", 200.0, true},
    {Fraction::Boulders, "BOULDERS", "with boulders", "Bo", std::numeric_limits<double>::infinity(),
     true},
}};

inline const FractionName& NameOf(Fraction fraction) {
    return Fractions[static_cast<std::size_t>(fraction)];
}

} // namespace Kolvaro::IsoSizeScale
