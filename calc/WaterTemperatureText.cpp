// Reading a water temperature text, the message for one that is unusable, and the water's line.

#include "calc/WaterTemperatureText.h"

#include "calc/NumberText.h"
#include "calc/WaterViscosity.h"

namespace Kolvaro {

std::optional<Water> TemperatureReading::WaterAt() const {
    if (Status != TemperatureStatus::InRange)
        return std::nullopt;
    return Water::AtTemperature(Temperature);
}

TemperatureReading ReadWaterTemperature(std::string_view text) {
    if (text.empty())
        return {.Status = TemperatureStatus::Empty};
    const DecimalReading reading = ReadWholeDecimal(text);
    if (reading.Status == DecimalStatus::NotANumber)
        return {.Status = TemperatureStatus::NotANumber};
    if (reading.Status == DecimalStatus::TooLarge)
        // A number's first character past the blanks is its sign, a digit or the point.
        return {.Status = text[text.find_first_of("+-.0123456789")] == '-'
                              ? TemperatureStatus::NotAboveZero
                              : TemperatureStatus::AboveHundred};
    if (reading.Value <= LowestWaterTemperature)
        return {.Status = TemperatureStatus::NotAboveZero};
    if (reading.Value > HighestWaterTemperature)
        return {.Status = TemperatureStatus::AboveHundred};
    return {.Status = TemperatureStatus::InRange, .Temperature = reading.Value};
}

std::string WaterTemperatureProblem(std::string_view text) {
    const TemperatureStatus status = ReadWaterTemperature(text).Status;
    if (status == TemperatureStatus::InRange)
        return {};
    const std::string problem = "the water temperature must be a number above " +
                                FormatPlain(LowestWaterTemperature) + " and at most " +
                                FormatPlain(HighestWaterTemperature) + " °C, not ";
    if (status == TemperatureStatus::Empty)
        return problem + "an empty text";
    return problem + '"' + std::string(text) + '"';
}

std::string WaterCaption(const Water& water, char separator) {
    if (!water.Temperature())
        return {};
    return "Water at " + FormatPlain(*water.Temperature(), separator) +
           " °C, ν = " + FormatDecimals(water.Viscosity(), 4, separator) + " mm²/s";
}

} // namespace Kolvaro
