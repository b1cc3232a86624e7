// K in cm/s to the other units, by exact factors.

#include "calc/ConductivityUnits.h"

#include <string>

namespace Kolvaro {

namespace {

constexpr double CentimetresPerMetre = 100.0;
constexpr double SecondsPerDay = 86400.0;
// 1 ft = 0.3048 m = 30.48 cm, so 1 cm/s = 86400 / 30.48 = 8640000 / 3048 ft/d: the quotient of
// two integers exact in a double, rounded once.
constexpr double FeetPerDayPerCentimetrePerSecond = 8640000.0 / 3048.0;

} // namespace

std::string_view ConductivityUnitName(ConductivityUnit unit) {
    switch (unit) {
    case ConductivityUnit::CentimetresPerSecond:
        return "cm/s";
    case ConductivityUnit::MetresPerSecond:
        return "m/s";
    case ConductivityUnit::MetresPerDay:
        return "m/d";
    case ConductivityUnit::FeetPerDay:
        return "ft/d";
    }
    return "cm/s";
}

std::optional<ConductivityUnit> ParseConductivityUnit(std::string_view name) {
    for (ConductivityUnit unit : ConductivityUnits)
        if (ConductivityUnitName(unit) == name)
            return unit;
    return std::nullopt;
}

std::string ConductivityUnitChoices() {
    std::string choices;
    for (ConductivityUnit unit : ConductivityUnits) {
        if (!choices.empty())
            choices += '|';
        choices += ConductivityUnitName(unit);
    }
    return choices;
}

double ConductivityIn(ConductivityUnit unit, double centimetresPerSecond) {
    switch (unit) {
    case ConductivityUnit::CentimetresPerSecond:
        return centimetresPerSecond;
    case ConductivityUnit::MetresPerSecond:
        return centimetresPerSecond / CentimetresPerMetre;
    case ConductivityUnit::MetresPerDay:
        // 86400 / 100 = 864 exactly: one rounding.
        return centimetresPerSecond * (SecondsPerDay / CentimetresPerMetre);
    case ConductivityUnit::FeetPerDay:
        return centimetresPerSecond * FeetPerDayPerCentimetrePerSecond;
    }
    return centimetresPerSecond;
}

} // namespace Kolvaro
