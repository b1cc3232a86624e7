#pragma once
// The current font of a printing surface.

#include <string>

namespace Kolvaro {

// The report's and the summary's text font.
inline constexpr const char* TimesNewRoman = "Times New Roman";

struct SurfaceFont {
    std::string Name = TimesNewRoman;
    double Size = 12.0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const SurfaceFont&) const = default;
};

} // namespace Kolvaro
