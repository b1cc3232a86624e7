#pragma once
// Placing text on the summary's pages: at a column on the current line, and ending the line.

#include <string>

#include "report/PrintingSurface.h"

namespace Kolvaro {

// Prints text at x (inches) and stays on the line.
inline void PrintAt(PrintingSurface& surface, double x, const std::string& text) {
    surface.SetCurrentX(x);
    surface.Print(text, PrintEnd::StayOnLine);
}

inline void EndLine(PrintingSurface& surface) {
    surface.Print("", PrintEnd::NewLine);
}

} // namespace Kolvaro
