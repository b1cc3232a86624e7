#pragma once
// The fixed data of the ten methods, by method number: the texts the program shows and the
// bounds that the applicability text states.

#include <array>
#include <span>
#include <string_view>

#include "calc/MethodTable.h"
#include "calc/RangeBound.h"

namespace Kolvaro {

struct MethodTexts {
    std::string_view Name;
    std::string_view Applicability; // n here is the uniformity shown on the results panel
    // The clauses of Applicability as tests, in its order: its numbers, and its soil-type
    // words as bands of d50 and a largest share of fines.
    std::span<const RangeBound> Bounds;
};

extern const std::array<MethodTexts, MethodCount> MethodData;

} // namespace Kolvaro
