#pragma once
// The numeric part of a method's stated range of application, as data beside its text.

#include <optional>

namespace Kolvaro {

// What a bound limits. In the applicability texts n is the uniformity, and "de" or "dia."
// the method's effective grain diameter.
enum class RangeQuantity {
    EffectiveDiameter, // mm: the method's de, Hazen's d10 even under a compaction factor
    Uniformity,        // d60 / d10
};

// One clause of a range: Lower < quantity < Upper, both limits strict; either may be missing.
struct RangeBound {
    RangeQuantity Quantity = RangeQuantity::EffectiveDiameter;
    std::optional<double> Lower;
    std::optional<double> Upper;
};

} // namespace Kolvaro
