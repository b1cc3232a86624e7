#pragma once
// Whether a method's effective diameter depends on the diameter of the curve's 0 % row, which
// closes the curve below the finest sieve and is usually a guess.

#include <optional>
#include <string>

#include "calc/CalcState.h"

namespace Kolvaro {

// For the methods whose effective diameter sums over the curve's intervals (Kruger, Kozeny,
// Zunker): the largest share of 1/de that the first interval, with the fine-fraction term of
// Kozeny and Zunker, may bring. Both grow without bound as the 0 % row's diameter goes to
// zero; below this share even a doubled first term moves de by less than a sixth
// (1 / 1.2) and K by less than a factor 1.44, well inside the spread between the methods.
inline constexpr double FirstIntervalShareLimit = 0.2;

// The share 0..1 of 1/de that comes from the first interval (and the fine-fraction term) for
// a sum method; 0 for the other methods. Read after a successful run.
double FirstIntervalShare(const CalcState& state, int method);

// Why the method's result depends on the 0 % row's diameter, or nothing when it does not:
// "d10 = 0.0383 mm lies below the finest measured sieve (0.075 mm) and depends on the 0 %
// row's diameter". Read after a successful run.
std::optional<std::string> ExtrapolationOf(const CalcState& state, int method);

} // namespace Kolvaro
