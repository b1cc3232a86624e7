#pragma once
// The size classes drawn as bands behind the curve: which scheme's limits and names. The
// scheme is data; each band's share is read off the drawn curve by the chart builder.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Kolvaro::Chart {

enum class BandSchemeId {
    Form,      // the form's five classes at the engine's limits (the default)
    Iso14688,  // ISO 14688-1 fractions with their fine, medium and coarse parts
    Wentworth, // Wentworth (1922) grades
};

struct BandClass {
    const char* Name;
    double UpperLimit; // mm, the class is finer than this; 0 for the coarsest class
};

struct BandScheme {
    BandSchemeId Id;
    const char* Key;                    // "form", "iso", "wentworth": settings and the command line
    const char* Title;                  // "Form classes", "ISO 14688-1", "Wentworth (1922)"
    std::span<const BandClass> Classes; // fine to coarse
};

const BandScheme& BandSchemeOf(BandSchemeId id);
// Every scheme, the default first.
std::span<const BandScheme> BandSchemes();
// The scheme with this key; nothing for an unknown key.
std::optional<BandSchemeId> BandSchemeByKey(std::string_view key);

} // namespace Kolvaro::Chart
