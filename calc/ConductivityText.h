#pragma once
// K written in a chosen unit without ever showing an infinity: a K near the largest double
// has a value in m/d or ft/d beyond it.

#include <functional>
#include <string>

#include "calc/ConductivityUnits.h"

namespace Kolvaro {

// A number text with an exponent ("1.23E-04", "2.5e+305"), written by format.
using NumberFormat = std::function<std::string(double)>;

// format(ConductivityIn(unit, K)); where that value overflows, format of a thousandth of it
// with the exponent of the text raised by three, which the text then states exactly.
std::string ConductivityText(ConductivityUnit unit, double centimetresPerSecond,
                             const NumberFormat& format);

// K in the unit in the "Scientific" form (1.23E-04), as the panel shows K in cm/s.
std::string FormatConductivity(ConductivityUnit unit, double centimetresPerSecond,
                               char separator = '.');

} // namespace Kolvaro
