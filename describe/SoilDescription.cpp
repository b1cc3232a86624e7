// Assembles the soil's description from its curve.

#include "describe/SoilDescription.h"

namespace Kolvaro {

std::optional<SoilDescription> DescribeSoil(const SizeCurve& curve) {
    if (!IsReadableCurve(curve))
        return std::nullopt;
    CurveReader reader(curve);
    SoilDescription description;
    description.Gradation = ComputeGradationValues(reader);
    description.UscsBasis = ReadUscsShares(reader);
    description.Uscs = ClassifyUscs(description.UscsBasis);
    description.IsoBasis = ReadIsoShares(reader);
    description.Iso =
        NameIsoSoil(description.IsoBasis, description.Gradation.Cu, description.Gradation.Cc);
    description.FolkWard = ComputeFolkWardStatistics(description.Gradation);
    return description;
}

} // namespace Kolvaro
