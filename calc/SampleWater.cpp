#include "calc/SampleWater.h"

#include "calc/WaterTemperatureText.h"

namespace Kolvaro {

std::optional<Water> SampleWater(const Sample& sample) {
    if (sample.WaterTemperature.empty())
        return Water{};
    return ReadWaterTemperature(sample.WaterTemperature).WaterAt();
}

std::string SampleWaterProblem(const Sample& sample) {
    if (SampleWater(sample))
        return {};
    return std::string(WaterTemperatureCaption) + " " +
           WaterTemperatureProblem(sample.WaterTemperature);
}

} // namespace Kolvaro
