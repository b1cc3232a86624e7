#pragma once
// The further methods from the literature, beside the ten of the entry form: each one's name,
// formula, constants, stated range of application (bounds as data beside the text that shows
// them), whether it refers to the run's water, and its citation key (docs/references.md).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Kolvaro {

enum class FurtherMethod {
    HazenSimplified, // Hazen (1892), K = d10^2
    KozenyCarman,    // Kozeny-Carman as given by Vukovic & Soro (1992), whole-curve de
    Carrier,         // Kozeny-Carman after Carrier (2003)
    Zamarin,         // Zamarin (1928), whole-curve de
    Barr,            // Barr (2001)
    AlyamaniSen,     // Alyamani & Sen (1993)
    Chapuis,         // Chapuis (2004), d10 and void ratio
    Navfac,          // NAVFAC DM7, the single equation fitted by Chapuis (2004)
    KrumbeinMonk,    // Krumbein & Monk (1942)
    Shepherd,        // Shepherd (1989)
};

inline constexpr int FurtherMethodCount = 10;

// What a numeric clause of a range bounds.
enum class FurtherQuantity {
    D10,        // d10, mm
    Uniformity, // U = d60 / d10
    VoidRatio,  // e = n / (1 - n)
    D10OverD5,  // d10 / d5
};

// One numeric clause: Lower < quantity < Upper (or <= with Inclusive); either limit may be
// missing. The texts are the limits as the range text writes them.
struct FurtherBound {
    FurtherQuantity Quantity = FurtherQuantity::D10;
    std::optional<double> Lower = {};
    std::optional<double> Upper = {};
    bool Inclusive = false;
    std::string_view LowerText = {};
    std::string_view UpperText = {};
};

struct FurtherMethodRecord {
    FurtherMethod Method = FurtherMethod::HazenSimplified;
    std::string_view Name;
    std::string_view Formula; // as shown, diameters in mm, K in cm/s unless it says otherwise
    // The range as shown: the numeric clauses of Bounds, in order, written "0.1 < d10 < 3 mm",
    // joined by ", ", then "; " and the clause naming soil types (SoilClause), if any.
    std::string_view RangeText;
    std::vector<FurtherBound> Bounds;
    std::string_view SoilClause; // the part of the range no number can check; may be empty
    // True: K is proportional to g/ν of the run's water (CalcState::Gravity, ::Viscosity).
    // False: a direct formula fitted to measured K; it is used as published, for the water of
    // its calibration data, and no water enters it.
    bool UsesRunWater = false;
    std::string_view CitationKey; // the key of its line in docs/references.md
};

extern const std::array<FurtherMethodRecord, FurtherMethodCount> FurtherMethodData;

const FurtherMethodRecord& FurtherMethodRecordOf(FurtherMethod method);

// How the method meets the water, as a table shows it: "scales with the run's water (g/ν)" or
// "direct formula, not corrected for the water".
std::string_view FurtherWaterNote(const FurtherMethodRecord& record);

// "d10", "U", "e", "d10/d5".
std::string_view FurtherQuantitySymbol(FurtherQuantity quantity);

// The constants of the formulas, in the units of Formula. The coefficients of the fluid methods
// are those of K = (g/ν) C φ de^2 with g in m/s^2, ν in mm^2/s and de in mm (100 times the
// dimensionless C of the SI form).
namespace FurtherConstants {
// Hazen simplified: K [cm/s] = C d10[cm]^2 with C = 100, i.e. K = d10[mm]^2.
inline constexpr double HazenC = 100.0;
// Kozeny-Carman (Vukovic & Soro): 8.3e-3 in the SI form.
inline constexpr double KozenyCarmanC = 0.83;
// Carrier: K = (g/ν) (1/C_KC) (D_eff/SF)^2 e^3/(1+e), C_KC = 5, SF = 7.0 (shape factor of
// subrounded to subangular grains; 6 for spheres, up to about 8.4 for angular grains).
inline constexpr double CarrierKozenyConstant = 5.0;
inline constexpr double CarrierShapeFactor = 7.0;
// Carrier's effective diameter: 1 / Σ f_i / (D_l^0.404 D_s^0.595), diameters in cm.
inline constexpr double CarrierLargerExponent = 0.404;
inline constexpr double CarrierSmallerExponent = 0.595;
// Zamarin: 8.65e-3 in the SI form.
inline constexpr double ZamarinC = 0.865;
// Barr: 1 / (36 · 5 · Cs^2) in the SI form, Cs^2 = 1.35 for angular grains (1 for spheres).
inline constexpr double BarrShapeSquared = 1.35;
// Alyamani & Sen: K [m/d] = 1300 [I0 + 0.025 (d50 - d10)]^2, I0 = d10 - (d50 - d10)/4 [mm].
inline constexpr double AlyamaniSenC = 1300.0;
inline constexpr double AlyamaniSenSlope = 0.025;
// Chapuis: K [cm/s] = 2.4622 [d10^2 e^3 / (1 + e)]^0.7825.
inline constexpr double ChapuisC = 2.4622;
inline constexpr double ChapuisExponent = 0.7825;
// NAVFAC DM7 (Chapuis 2004): K [cm/s] = 10^(1.291 e - 0.6435) d10^(10^(0.5504 - 0.2937 e)).
inline constexpr double NavfacA = 1.291;
inline constexpr double NavfacB = 0.6435;
inline constexpr double NavfacC = 0.5504;
inline constexpr double NavfacD = 0.2937;
// Krumbein & Monk: k [darcy] = 760 GM[mm]^2 exp(-1.31 σφ); 1 darcy = 9.869233e-13 m^2.
inline constexpr double KrumbeinMonkC = 760.0;
inline constexpr double KrumbeinMonkSorting = 1.31;
inline constexpr double DarcySquareMetres = 9.869233e-13;
// Shepherd: K [gpd/ft^2] = 3500 d50^1.65; 1 US gallon = 3.785411784e-3 m^3, 1 ft = 0.3048 m.
inline constexpr double ShepherdC = 3500.0;
inline constexpr double ShepherdExponent = 1.65;
inline constexpr double GallonCubicMetres = 3.785411784e-3;
inline constexpr double FootMetres = 0.3048;
} // namespace FurtherConstants

} // namespace Kolvaro
