#include "report/RightAligned.h"

namespace Kolvaro {

void PrintRightAligned(PrintingSurface& surface, const std::string& text, double rightEdge,
                       PrintEnd end) {
    surface.SetCurrentX(rightEdge - surface.TextWidth(text));
    surface.Print(text, end);
}

} // namespace Kolvaro
