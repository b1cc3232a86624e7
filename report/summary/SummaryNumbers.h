#pragma once
// The number forms of the summary's tables: K in cm/s and in m/d, scientific.

#include <string>

namespace Kolvaro {

// K in cm/s, "1.59E-02", with the decimal separator given.
std::string SummaryKText(double k, char separator);

// K in m/d in the same form. A K near the largest double has an m/d value beyond it: that is
// formatted a thousandth as large, with the exponent raised by three in the text.
std::string SummaryKDayText(double k, char separator);

} // namespace Kolvaro
