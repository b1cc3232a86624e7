#include "calc/MethodData.h"

namespace Kolvaro {

namespace {

constexpr auto De = RangeQuantity::EffectiveDiameter;
constexpr auto U = RangeQuantity::Uniformity;
constexpr auto D50 = RangeQuantity::MedianDiameter;
constexpr auto Fines = RangeQuantity::FinesShare;
constexpr std::nullopt_t None = std::nullopt;

// The soil-type words as bands of d50 on the Udden-Wentworth scale (Wentworth 1922), mm; a
// sand named plainly ("sands", not "silty sands") has less than CleanSandFines of fines, the
// share at which ISO 14688-2 names a sand silty or clayey (docs/references.md).
constexpr double CleanSandFines = 0.15;
constexpr RangeBound CleanSand = {Fines, None, CleanSandFines, "a clean sand"};
constexpr RangeBound Sand = {D50, 0.0625, 2.0, "a sand"};
constexpr RangeBound FineToMediumSand = {D50, 0.125, 0.5, "a fine or medium sand"};
constexpr RangeBound MediumSand = {D50, 0.25, 0.5, "a medium sand"};
constexpr RangeBound CoarseSand = {D50, 0.5, 2.0, "a coarse sand"};
// "sand and sandy clay": finer than a sand the soil may be a sandy clay, which only its
// plasticity tells.
constexpr RangeBound SandOrSandyClay = {
    D50, 0.0625, 2.0, "a sand",
    "whether a soil finer than sand is a sandy clay needs its plasticity"};

// Each method's bounds in the order of its applicability text (tests/calc check that they
// agree).
constexpr RangeBound HazenBounds[] = {{De, 0.1, 3.0}, {U, None, 5.0}};
constexpr RangeBound SlichterBounds[] = {{De, 0.01, 5.0}};
constexpr RangeBound TerzaghiBounds[] = {CoarseSand, CleanSand};
constexpr RangeBound BeyerBounds[] = {{De, 0.06, 0.6}, {U, 1.0, 20.0}};
constexpr RangeBound SauerbreiBounds[] = {SandOrSandyClay, {De, None, 0.5}};
constexpr RangeBound KrugerBounds[] = {MediumSand, CleanSand, {U, 5.0, None}};
constexpr RangeBound KozenyBounds[] = {CoarseSand, CleanSand};
constexpr RangeBound ZunkerBounds[] = {FineToMediumSand, CleanSand};
constexpr RangeBound UmaBounds[] = {Sand};
constexpr RangeBound UsbrBounds[] = {MediumSand, CleanSand, {U, None, 5.0}};

} // namespace

const std::array<MethodTexts, MethodCount> MethodData = {{
    {.Name = "Hazen", .Applicability = "0.1 < de < 3, and n < 5", .Bounds = HazenBounds},
    {.Name = "Slichter", .Applicability = "0.01 < de < 5", .Bounds = SlichterBounds},
    {.Name = "Terzaghi", .Applicability = "large-grain sands", .Bounds = TerzaghiBounds},
    {.Name = "Beyer", .Applicability = "0.06 < de < 0.6, and 1 < n < 20", .Bounds = BeyerBounds},
    {.Name = "Sauerbrei",
     .Applicability = "sand and sandy clay, and dia. < 0.5",
     .Bounds = SauerbreiBounds},
    {.Name = "Kruger", .Applicability = "medium-grain sands, and n > 5", .Bounds = KrugerBounds},
    {.Name = "Kozeny", .Applicability = "large-grain sands", .Bounds = KozenyBounds},
    {.Name = "Zunker", .Applicability = "fine and medium-grain sands", .Bounds = ZunkerBounds},
    {.Name = "Uma", .Applicability = "sandy aquifers", .Bounds = UmaBounds},
    {.Name = "USBR", .Applicability = "medium-grain sands, and n < 5", .Bounds = UsbrBounds},
}};

} // namespace Kolvaro
