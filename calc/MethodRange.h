#pragma once
// The numeric part of a method's applicability text, read from the text the program shows:
// "0.1 < de < 3, and n < 5" holds two bounds, "large-grain sands" none. In these texts n is
// the uniformity and "de" or "dia." the method's effective grain diameter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kolvaro {

enum class RangeQuantity {
    EffectiveDiameter, // "de", "dia.": the method's effective grain diameter, mm
    Uniformity,        // "n": the uniformity d60 / d10
};

// One clause: Lower < quantity < Upper; either limit may be missing. The limits are strict.
struct RangeBound {
    RangeQuantity Quantity = RangeQuantity::EffectiveDiameter;
    std::optional<double> Lower;
    std::optional<double> Upper;
    std::string LowerText; // the limit as the text writes it ("0.1"); empty without one
    std::string UpperText;
};

// The bounds of an applicability text, clause by clause (clauses are separated by commas,
// a leading "and" is skipped). A clause that names soil types rather than numbers gives no
// bound; a text with no bound at all is descriptive only.
std::vector<RangeBound> ParseMethodRange(std::string_view applicability);

} // namespace Kolvaro
