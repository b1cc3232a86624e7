#pragma once
// The summary's Description block: what the curve says about the soil (its USCS group, ISO
// 14688 name, Cu, Cc, d50 and the Folk and Ward mean and sorting), between the curve and the
// methods' table.

#include <string>
#include <utility>
#include <vector>

#include "calc/SizeCurve.h"
#include "report/PrintingSurface.h"

namespace Kolvaro {

// The block's rows: a label ("USCS") and its text, values marked where they rest on a
// reading between a closing row and a measured one.
std::vector<std::pair<std::string, std::string>> DescriptionRows(const SizeCurve& curve,
                                                                 char separator);

// Prints the rows from the block's top; a text too wide for its column goes on to the next
// line. Leaves the font as it found it but for its size.
void PrintDescriptionBlock(PrintingSurface& surface, const SizeCurve& curve, char separator);

} // namespace Kolvaro
