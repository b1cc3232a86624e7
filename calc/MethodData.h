#pragma once
// The fixed texts of the ten methods, by method number.

#include <array>
#include <string_view>

#include "calc/MethodTable.h"

namespace Kolvaro {

struct MethodTexts {
    std::string_view Name;
    std::string_view Applicability; // n here is the uniformity shown on the results panel
};

extern const std::array<MethodTexts, MethodCount> MethodData;

} // namespace Kolvaro
