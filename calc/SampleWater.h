#pragma once
// The water a sample's run uses, from the sample's water temperature text.

#include <optional>
#include <string>

#include "calc/Sample.h"
#include "calc/Water.h"

namespace Kolvaro {

// The caption of the water temperature wherever it is named beside the form's fields: the
// sample file's field line and the messages about it.
inline constexpr const char* WaterTemperatureCaption = "Water Temperature (°C):";

// The fixed water for an empty text, the water at the temperature for a usable one, nothing
// for any other text (WaterTemperatureProblem says why).
std::optional<Water> SampleWater(const Sample& sample);

// "Water Temperature (°C): the water temperature must be ..." for a sample whose text is no
// usable temperature; empty when SampleWater gives a water.
std::string SampleWaterProblem(const Sample& sample);

} // namespace Kolvaro
