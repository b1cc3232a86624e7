#pragma once
// The gradation part of the Unified Soil Classification System (ASTM D2487): its limits and
// its group symbols and names, as data. The plasticity part (Atterberg limits) is beyond a
// sieve analysis, so where it decides, a row names every group it could be.

#include <array>

namespace Kolvaro::UscsChart {

// Shares are of the material finer than 75 mm, 0..1.
inline constexpr double CleanFinesBelow = 0.05;       // < 5 % fines: GW, GP, SW, SP
inline constexpr double DualFinesUpTo = 0.12;         // 5 to 12 % fines: dual symbols
inline constexpr double FineGrainedFrom = 0.50;       // >= 50 % fines: fine-grained
inline constexpr double SecondaryFrom = 0.15;         // >= 15 %: "with sand", "with gravel"
inline constexpr double CoarseAdjectiveFrom = 0.30;   // >= 30 % coarse in fines: "sandy"
inline constexpr double WellGradedCurvatureMin = 1.0; // 1 <= Cc <= 3
inline constexpr double WellGradedCurvatureMax = 3.0;
inline constexpr double WellGradedGravelCuMin = 4.0; // GW: Cu >= 4
inline constexpr double WellGradedSandCuMin = 6.0;   // SW: Cu >= 6

enum class CoarseSoil { Gravel, Sand };
enum class FinesBand { Below5, From5To12, Over12 }; // fines share

struct CoarseRow {
    CoarseSoil Soil;
    FinesBand Fines;
    bool WellGraded; // not asked for more than 12 % fines
    const char* Symbol;
    const char* Name;          // less than 15 % of the other coarse fraction
    const char* NameWithOther; // 15 % or more sand in a gravel, gravel in a sand
    bool NeedsAtterbergLimits;
};

inline constexpr std::array<CoarseRow, 10> CoarseRows{{
    {CoarseSoil::Gravel, FinesBand::Below5, true, "GW", "well-graded gravel",
     "well-graded gravel with sand", false},
    {CoarseSoil::Gravel, FinesBand::Below5, false, "GP", "poorly graded gravel",
     "poorly graded gravel with sand", false},
    {CoarseSoil::Gravel, FinesBand::From5To12, true, "GW-GM or GW-GC",
     "well-graded gravel with silt or with clay",
     "well-graded gravel with silt and sand or with clay and sand", true},
    {CoarseSoil::Gravel, FinesBand::From5To12, false, "GP-GM or GP-GC",
     "poorly graded gravel with silt or with clay",
     "poorly graded gravel with silt and sand or with clay and sand", true},
    {CoarseSoil::Gravel, FinesBand::Over12, true, "GM or GC", "silty or clayey gravel",
     "silty or clayey gravel with sand", true},
    {CoarseSoil::Sand, FinesBand::Below5, true, "SW", "well-graded sand",
     "well-graded sand with gravel", false},
    {CoarseSoil::Sand, FinesBand::Below5, false, "SP", "poorly graded sand",
     "poorly graded sand with gravel", false},
    {CoarseSoil::Sand, FinesBand::From5To12, true, "SW-SM or SW-SC",
     "well-graded sand with silt or with clay",
     "well-graded sand with silt and gravel or with clay and gravel", true},
    {CoarseSoil::Sand, FinesBand::From5To12, false, "SP-SM or SP-SC",
     "poorly graded sand with silt or with clay",
     "poorly graded sand with silt and gravel or with clay and gravel", true},
    {CoarseSoil::Sand, FinesBand::Over12, true, "SM or SC", "silty or clayey sand",
     "silty or clayey sand with gravel", true},
}};

// Fine-grained soils: the symbol waits for the Atterberg limits; the name's sand and gravel
// words follow from the coarse share (sand plus gravel) and which of the two predominates.
inline constexpr const char* FineGrainedSymbol = "ML, CL, MH or CH";

enum class CoarseInFines {
    Little,           // < 15 % coarse
    WithSand,         // 15 to 29 % coarse, sand >= gravel
    WithGravel,       // 15 to 29 % coarse, sand < gravel
    Sandy,            // >= 30 % coarse, sand >= gravel, < 15 % gravel
    SandyWithGravel,  // >= 30 % coarse, sand >= gravel, >= 15 % gravel
    Gravelly,         // >= 30 % coarse, sand < gravel, < 15 % sand
    GravellyWithSand, // >= 30 % coarse, sand < gravel, >= 15 % sand
};

struct FineRow {
    CoarseInFines Coarse;
    const char* Name;
};

inline constexpr std::array<FineRow, 7> FineRows{{
    {CoarseInFines::Little, "silt or clay"},
    {CoarseInFines::WithSand, "silt or clay with sand"},
    {CoarseInFines::WithGravel, "silt or clay with gravel"},
    {CoarseInFines::Sandy, "sandy silt or clay"},
    {CoarseInFines::SandyWithGravel, "sandy silt or clay with gravel"},
    {CoarseInFines::Gravelly, "gravelly silt or clay"},
    {CoarseInFines::GravellyWithSand, "gravelly silt or clay with sand"},
}};

// Material coarser than 75 mm is not classified; the group name says it was there.
inline constexpr const char* WithCobbles = "with cobbles";
inline constexpr const char* WithBoulders = "with boulders";
inline constexpr const char* WithCobblesAndBoulders = "with cobbles and boulders";
inline constexpr const char* NeedsAtterbergLimitsText = "needs Atterberg limits";
inline constexpr const char* NothingFinerThan75 = "no material finer than 75 mm";

} // namespace Kolvaro::UscsChart
