#pragma once
// The current font of a printing surface.

#include <string>

namespace Kolvaro {

struct SurfaceFont {
    std::string Name = "Times New Roman";
    double Size = 12.0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const SurfaceFont&) const = default;
};

} // namespace Kolvaro
