// The three band schemes of the curve, their limits from the engine's classes, ISO 14688-1
// and Wentworth (1922).

#include "chart/BandScheme.h"

#include "calc/SizeClasses.h"
#include "describe/IsoSizeScale.h"
#include "describe/WentworthScale.h"

namespace Kolvaro::Chart {

namespace {

using namespace SizeClasses;

constexpr std::array<BandClass, 5> FormClasses{{
    {"Clay", ClaySiltBoundary},
    {"Silt", SiltSandBoundary},
    {"Sand", SandGravelBoundary},
    {"Gravel", GravelPlus3Boundary},
    {"+3\"", 0.0},
}};

// The parts of silt, sand and gravel, with clay below and cobbles and boulders above.
namespace Iso = IsoSizeScale;
constexpr std::array<BandClass, 12> IsoClasses{{
    {"Clay", Iso::Fractions[0].UpperLimit},
    {"Fine silt", Iso::Subfractions[0].UpperLimit},
    {"Medium silt", Iso::Subfractions[1].UpperLimit},
    {"Coarse silt", Iso::Subfractions[2].UpperLimit},
    {"Fine sand", Iso::Subfractions[3].UpperLimit},
    {"Medium sand", Iso::Subfractions[4].UpperLimit},
    {"Coarse sand", Iso::Subfractions[5].UpperLimit},
    {"Fine gravel", Iso::Subfractions[6].UpperLimit},
    {"Medium gravel", Iso::Subfractions[7].UpperLimit},
    {"Coarse gravel", Iso::Subfractions[8].UpperLimit},
    {"Cobbles", Iso::Fractions[4].UpperLimit},
    {"Boulders", 0.0},
}};

// Each grade runs up to the next one's lower limit.
namespace Went = WentworthScale;
constexpr std::array<BandClass, 11> WentworthClasses{{
    {"Clay", Went::Grades[1].From},
    {"Silt", Went::Grades[2].From},
    {"Very fine sand", Went::Grades[3].From},
    {"Fine sand", Went::Grades[4].From},
    {"Medium sand", Went::Grades[5].From},
    {"Coarse sand", Went::Grades[6].From},
    {"Very coarse sand", Went::Grades[7].From},
    {"Granule", Went::Grades[8].From},
    {"Pebble", Went::Grades[9].From},
    {"Cobble", Went::Grades[10].From},
    {"Boulder", 0.0},
}};

const std::array<BandScheme, 3> Schemes{{
    {BandSchemeId::Form, "form", "Form classes", FormClasses},
    {BandSchemeId::Iso14688, "iso", "ISO 14688-1", IsoClasses},
    {BandSchemeId::Wentworth, "wentworth", "Wentworth (1922)", WentworthClasses},
}};

} // namespace

const BandScheme& BandSchemeOf(BandSchemeId id) {
    for (const BandScheme& scheme : Schemes)
        if (scheme.Id == id)
            return scheme;
    return Schemes.front();
}

std::span<const BandScheme> BandSchemes() {
    return Schemes;
}

std::optional<BandSchemeId> BandSchemeByKey(std::string_view key) {
    for (const BandScheme& scheme : Schemes)
        if (key == scheme.Key)
            return scheme.Id;
    return std::nullopt;
}

} // namespace Kolvaro::Chart
