#pragma once
// The water that the conductivities refer to: the program's fixed water, or water at a
// temperature the user gave.

#include <optional>

#include "calc/MethodTable.h"

namespace Kolvaro {

class Water {
public:
    // The program's fixed water: ν = Viscosity (1.14 mm^2/s) exactly, no temperature. A run
    // with it gives the results of a run that knows nothing of water temperatures.
    Water() = default;

    // Water at t °C and atmospheric pressure, ν from WaterKinematicViscosity; nothing unless
    // LowestWaterTemperature < t <= HighestWaterTemperature.
    static std::optional<Water> AtTemperature(double temperature);

    // °C; nothing for the fixed water.
    const std::optional<double>& Temperature() const { return TemperatureGiven; }
    // ν, mm^2/s: the value a run puts into CalcState::Viscosity.
    double Viscosity() const { return KinematicViscosity; }

    friend bool operator==(const Water&, const Water&) = default;

private:
    Water(double temperature, double kinematicViscosity)
        : TemperatureGiven(temperature), KinematicViscosity(kinematicViscosity) {}

    std::optional<double> TemperatureGiven;
    double KinematicViscosity = Kolvaro::Viscosity;
};

} // namespace Kolvaro
