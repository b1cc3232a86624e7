#include "calc/MethodData.h"

namespace Kolvaro {

namespace {

constexpr auto De = RangeQuantity::EffectiveDiameter;
constexpr auto U = RangeQuantity::Uniformity;
constexpr std::nullopt_t None = std::nullopt;

// Each method's bounds as its applicability text states them (tests/calc check that they agree).
constexpr RangeBound HazenBounds[] = {{De, 0.1, 3.0}, {U, None, 5.0}};
constexpr RangeBound SlichterBounds[] = {{De, 0.01, 5.0}};
constexpr RangeBound BeyerBounds[] = {{De, 0.06, 0.6}, {U, 1.0, 20.0}};
constexpr RangeBound SauerbreiBounds[] = {{De, None, 0.5}};
constexpr RangeBound KrugerBounds[] = {{U, 5.0, None}};
constexpr RangeBound UsbrBounds[] = {{U, None, 5.0}};

} // namespace

const std::array<MethodTexts, MethodCount> MethodData = {{
    {.Name = "Hazen", .Applicability = "0.1 < de < 3, and n < 5", .Bounds = HazenBounds},
    {.Name = "Slichter", .Applicability = "0.01 < de < 5", .Bounds = SlichterBounds},
    {.Name = "Terzaghi", .Applicability = "large-grain sands", .Bounds = {}},
    {.Name = "Beyer", .Applicability = "0.06 < de < 0.6, and 1 < n < 20", .Bounds = BeyerBounds},
    {.Name = "Sauerbrei",
     .Applicability = "sand and sandy clay, and dia. < 0.5",
     .Bounds = SauerbreiBounds},
    {.Name = "Kruger", .Applicability = "medium-grain sands, and n > 5", .Bounds = KrugerBounds},
    {.Name = "Kozeny", .Applicability = "large-grain sands", .Bounds = {}},
    {.Name = "Zunker", .Applicability = "fine and medium-grain sands", .Bounds = {}},
    {.Name = "Uma", .Applicability = "sandy aquifers", .Bounds = {}},
    {.Name = "USBR", .Applicability = "medium-grain sands, and n < 5", .Bounds = UsbrBounds},
}};

} // namespace Kolvaro
