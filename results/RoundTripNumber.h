#pragma once
// Numbers in the data outputs (CSV, JSON, the results table): the shortest text that reads
// back as the same double.

#include <string>

namespace Kolvaro {

// The shortest text that reads back as the same double, with '.' whatever the locale.
std::string RoundTripNumber(double value);

} // namespace Kolvaro
