// The water of a run: the fixed one, or one at a temperature in range.

#include "calc/Water.h"

#include "calc/WaterViscosity.h"

namespace Kolvaro {

std::optional<Water> Water::AtTemperature(double temperature) {
    // Written so that NaN fails too.
    if (!(temperature > LowestWaterTemperature && temperature <= HighestWaterTemperature))
        return std::nullopt;
    return Water(temperature, WaterKinematicViscosity(temperature));
}

} // namespace Kolvaro
