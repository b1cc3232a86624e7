#pragma once
// Everything the size curve says about the soil: its d-values and coefficients, its USCS
// group, its ISO 14688 name and its Folk and Ward statistics.

#include <optional>

#include "calc/SizeCurve.h"
#include "describe/FolkWardStatistics.h"
#include "describe/GradationValues.h"
#include "describe/IsoSoilName.h"
#include "describe/UscsGroup.h"

namespace Kolvaro {

struct SoilDescription {
    GradationValues Gradation;
    UscsShares UscsBasis; // the shares and coefficients the USCS group comes from
    UscsGroup Uscs;
    IsoShares IsoBasis; // the ISO fractions the name comes from
    IsoSoilName Iso;
    std::optional<FolkWardStatistics> FolkWard; // absent when the d-values cannot carry it
};

// Describes the curve that a successful run leaves in CalcState::Curve. Nothing for a curve
// that breaks the run's invariants (no run has validated it).
std::optional<SoilDescription> DescribeSoil(const SizeCurve& curve);

} // namespace Kolvaro
