#pragma once
// A water temperature typed as text (an option, a sample-file field, a dialog's field): read
// independently of the locale, checked against 0 < T <= 100 °C.

#include <optional>
#include <string>
#include <string_view>

#include "calc/Water.h"

namespace Kolvaro {

enum class TemperatureStatus {
    InRange,      // Temperature holds it
    Empty,        // no text at all (blanks alone are NotANumber)
    NotANumber,   // not one decimal number ("abc", "20C", "1,5", "nan")
    NotAboveZero, // 0 or below, or too small to hold ("1e-400")
    AboveHundred, // above 100, or too large to hold ("1e400")
};

struct TemperatureReading {
    TemperatureStatus Status = TemperatureStatus::Empty;
    double Temperature = 0.0; // °C when InRange, else 0

    // The water at Temperature when InRange, else nothing.
    std::optional<Water> WaterAt() const;
};

// The whole text, blanks around it allowed, as one decimal number with a point: "20",
// "12.5", "+8", "1e1".
TemperatureReading ReadWaterTemperature(std::string_view text);

// Why text is not a usable temperature, for a message after a subject such as "--temperature:";
// empty when it is one. For example:
//   the water temperature must be a number above 0 and at most 100 °C, not "abc"
//   the water temperature must be a number above 0 and at most 100 °C, not an empty text
std::string WaterTemperatureProblem(std::string_view text);

// The line that names the water wherever K is shown: "Water at 20 °C, ν = 1.0034 mm²/s" (the
// temperature as plain number text, ν with four decimals); empty for the fixed water, whose
// results show no such line.
std::string WaterCaption(const Water& water, char separator = '.');

} // namespace Kolvaro
