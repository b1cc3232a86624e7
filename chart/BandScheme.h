#pragma once
// The size classes drawn as bands behind the curve: which scheme's limits and names. The
// scheme is data; how each band's share is found is the chart builder's.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/CalcState.h"

namespace Kolvaro::Chart {

enum class BandSchemeId {
    Form,      // the form's five classes at the engine's limits (the default)
    Iso14688,  // ISO 14688-1 fractions with their fine, medium and coarse parts
    Wentworth, // Wentworth (1922) grades
};

struct BandClass {
    const char* Name;
    double UpperLimit; // mm, the class is finer than this; 0 for the coarsest class
    // The engine's own fraction for the class, where the form shows one; else null and the
    // share is read off the drawn curve.
    double CalcState::*EngineFraction = nullptr;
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
