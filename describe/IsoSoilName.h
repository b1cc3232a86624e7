#pragma once
// The soil's name by ISO 14688-1 and its grading term by ISO 14688-2, from the curve alone.

#include <array>
#include <optional>
#include <string>

#include "describe/CurveReader.h"
#include "describe/IsoSizeScale.h"

namespace Kolvaro {

struct IsoShares {
    // Share of the whole sample in each fraction and part, 0..1, in the order of
    // IsoSizeScale::Fractions and IsoSizeScale::Subfractions.
    std::array<double, IsoSizeScale::Fractions.size()> Fractions{};
    std::array<double, IsoSizeScale::Subfractions.size()> Subfractions{};

    double Of(IsoSizeScale::Fraction fraction) const {
        return Fractions[static_cast<std::size_t>(fraction)];
    }
};

struct IsoSoilName {
    IsoSizeScale::Fraction Principal = IsoSizeScale::Fraction::Sand;
    std::string Name;    // "slightly silty fine to medium SAND"
    std::string Grading; // "poorly graded"; empty for a fine soil or a curve no term fits

    // "slightly silty fine to medium SAND, poorly graded".
    std::string Text() const;
};

IsoShares ReadIsoShares(const CurveReader& reader);

// Cu and Cc of the whole curve give the grading term of a sand or gravel.
IsoSoilName NameIsoSoil(const IsoShares& shares, std::optional<double> cu,
                        std::optional<double> cc);

} // namespace Kolvaro
