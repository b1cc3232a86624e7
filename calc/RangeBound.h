#pragma once
// The numeric part of a method's stated range of application, as data beside its text.

#include <optional>
#include <string_view>

namespace Kolvaro {

// What a bound limits. In the applicability texts n is the uniformity, and "de" or "dia."
// the method's effective grain diameter. The soil-type words ("medium-grain sands") are bands
// of the median diameter d50 and, for the clean sands, a largest share of fines.
enum class RangeQuantity {
    EffectiveDiameter, // mm: the method's de, Hazen's d10 even under a compaction factor
    Uniformity,        // d60 / d10
    MedianDiameter,    // mm: d50, read off the curve as the other d-values are
    FinesShare,        // 0..1: the share finer than FinesLimit, read off the drawn curve
};

// The upper limit of the fines, mm: the silt/sand limit of the Udden-Wentworth scale.
inline constexpr double FinesLimit = 0.0625;

// One clause of a range: Lower < quantity < Upper, either limit may be missing. A soil-type
// band (SoilType set) includes its lower limit: Lower <= d50 < Upper, as a size class does.
struct RangeBound {
    RangeQuantity Quantity = RangeQuantity::EffectiveDiameter;
    std::optional<double> Lower;
    std::optional<double> Upper;
    // The soil type the band stands for, as the reason names it: "a medium sand". Empty for a
    // clause the applicability text states in numbers.
    std::string_view SoilType{};
    // Words of the text that no test can check, when they are what is left below Lower: a
    // value below Lower then makes the method partly checked, not outside.
    std::string_view UntestedBelow{};
};

} // namespace Kolvaro
