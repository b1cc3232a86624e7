#pragma once
// The units K can be given in. The engine computes K in cm/s; the others are exact multiples
// of it (1 ft = 0.3048 m, 1 d = 86400 s).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Kolvaro {

enum class ConductivityUnit { CentimetresPerSecond, MetresPerSecond, MetresPerDay, FeetPerDay };

// In the order a list of choices shows them; the first is the engine's own.
inline constexpr std::array<ConductivityUnit, 4> ConductivityUnits{
    ConductivityUnit::CentimetresPerSecond, ConductivityUnit::MetresPerSecond,
    ConductivityUnit::MetresPerDay, ConductivityUnit::FeetPerDay};

// "cm/s", "m/s", "m/d", "ft/d".
std::string_view ConductivityUnitName(ConductivityUnit unit);
// The unit of exactly that name (no blanks, case as written above); nothing for another text.
std::optional<ConductivityUnit> ParseConductivityUnit(std::string_view name);
// "cm/s|m/s|m/d|ft/d": the names, for a usage text.
std::string ConductivityUnitChoices();

// K in the unit, from K in cm/s; one rounding of the factor and one of the product. Beyond about
// 6e304 cm/s the ft/d value overflows to an infinity, which a caller must not show.
double ConductivityIn(ConductivityUnit unit, double centimetresPerSecond);

} // namespace Kolvaro
