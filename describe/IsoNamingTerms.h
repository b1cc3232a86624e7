#pragma once
// How a name is formed from the ISO 14688 fractions: which fraction leads, the words for the
// secondary fractions by their share, and the grading terms of ISO 14688-2, as data.

#include <array>
#include <limits>

namespace Kolvaro::IsoNamingTerms {

// Shares are of the whole sample, 0..1.
inline constexpr double VeryCoarseFrom = 0.50; // cobbles and boulders lead from half the sample
inline constexpr double FineSoilFrom = 0.35;   // silt and clay lead from this share
// A part (fine, medium, coarse) of the principal fraction is named when it holds at least
// this share of that fraction: "fine to medium SAND".
inline constexpr double SubfractionFrom = 0.25;

// What a secondary fraction is to the principal one.
enum class Role {
    FinesInCoarse,  // silt or clay in a sand, gravel or cobbles: "silty SAND"
    CoarseInCoarse, // sand in a gravel, gravel in a sand: "sandy GRAVEL"
    CoarseInFine,   // sand or gravel in a silt or clay: "sandy SILT"
    FineInFine,     // clay in a silt, silt in a clay: "clayey SILT"
    VeryCoarse,     // cobbles or boulders beside another fraction: "GRAVEL with cobbles"
};

struct SecondaryTerm {
    Role Of;
    double From;           // share from which the term applies
    const char* Qualifier; // "slightly", "" or "very", before the adjective
};

// For each role, rising shares; below the first From a fraction is not named.
inline constexpr std::array<SecondaryTerm, 10> SecondaryTerms{{
    {Role::FinesInCoarse, 0.05, "slightly"},
    {Role::FinesInCoarse, 0.15, ""},
    {Role::CoarseInCoarse, 0.05, "slightly"},
    {Role::CoarseInCoarse, 0.20, ""},
    {Role::CoarseInCoarse, 0.40, "very"},
    {Role::CoarseInFine, 0.05, "slightly"},
    {Role::CoarseInFine, 0.35, ""},
    {Role::FineInFine, 0.05, "slightly"},
    {Role::FineInFine, 0.15, ""},
    {Role::VeryCoarse, 0.05, ""},
}};

// An interval of a coefficient, each end open or closed.
struct Range {
    double Low;
    bool LowIncluded;
    double High;
    bool HighIncluded;

    constexpr bool Contains(double value) const {
        return (LowIncluded ? value >= Low : value > Low) &&
               (HighIncluded ? value <= High : value < High);
    }
};

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

struct GradingTerm {
    const char* Name;
    Range Cu;
    Range Cc;
};

// The shape of the grading curve of a sand or gravel, tried in this order. A curve that fits
// none has no grading term.
inline constexpr std::array<GradingTerm, 4> GradingTerms{{
    {"well graded", {15.0, false, Unbounded, false}, {1.0, false, 3.0, false}},
    {"gap graded", {15.0, false, Unbounded, false}, {0.0, true, 0.5, false}},
    {"medium graded", {6.0, true, 15.0, true}, {0.0, true, 1.0, false}},
    {"poorly graded", {1.0, true, 6.0, false}, {0.0, true, 1.0, false}},
}};

} // namespace Kolvaro::IsoNamingTerms
