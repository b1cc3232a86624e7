#pragma once
// Right-aligned text on a printing surface: the report's date and percent columns, the
// summary's number columns.

#include <string>

#include "report/PrintingSurface.h"

namespace Kolvaro {

// Sets CurrentX to the right edge (inches) less the text's width in the current font, then
// prints the text with the given end.
void PrintRightAligned(PrintingSurface& surface, const std::string& text, double rightEdge,
                       PrintEnd end);

} // namespace Kolvaro
