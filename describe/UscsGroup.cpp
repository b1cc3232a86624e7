// The gradation branches of the USCS chart.

#include "describe/UscsGroup.h"

#include "describe/GradationValues.h"
#include "describe/UscsChart.h"

namespace Kolvaro {

using namespace UscsChart;

std::string UscsGroup::SymbolText() const {
    if (NeedsAtterbergLimits)
        return Symbol + ": " + NeedsAtterbergLimitsText;
    return Symbol;
}

std::string UscsGroup::NameText() const {
    if (Oversize.empty())
        return Name;
    return Name + ", " + Oversize;
}

UscsShares ReadUscsShares(CurveReader& reader) {
    UscsShares shares;
    const double finerThan75 = reader.FractionFinerThan(CobblesSieve).Value;
    const double finerThan300 = reader.FractionFinerThan(BouldersSieve).Value;
    shares.Cobbles = finerThan300 - finerThan75;
    shares.Boulders = 1.0 - finerThan300;
    if (!(finerThan75 > 0.0)) {
        shares.AnyFinerThan75 = false;
        return shares;
    }
    const double fines = reader.FractionFinerThan(FinesSieve).Value;
    const double finerThanGravel = reader.FractionFinerThan(GravelSieve).Value;
    shares.Fines = fines / finerThan75;
    shares.Sand = (finerThanGravel - fines) / finerThan75;
    shares.Gravel = (finerThan75 - finerThanGravel) / finerThan75;
    const double d10 = reader.DiameterAt(0.1 * finerThan75).Value;
    const double d30 = reader.DiameterAt(0.3 * finerThan75).Value;
    const double d60 = reader.DiameterAt(0.6 * finerThan75).Value;
    shares.Cu = UniformityCoefficient(d10, d60);
    shares.Cc = CurvatureCoefficient(d10, d30, d60);
    return shares;
}

namespace {

bool IsWellGraded(CoarseSoil soil, const UscsShares& shares) {
    if (!shares.Cu || !shares.Cc)
        return false;
    const double cuMin = soil == CoarseSoil::Gravel ? WellGradedGravelCuMin : WellGradedSandCuMin;
    return *shares.Cu >= cuMin && *shares.Cc >= WellGradedCurvatureMin &&
           *shares.Cc <= WellGradedCurvatureMax;
}

FinesBand FinesBandOf(double fines) {
    if (fines < CleanFinesBelow)
        return FinesBand::Below5;
    if (fines <= DualFinesUpTo)
        return FinesBand::From5To12;
    return FinesBand::Over12;
}

CoarseInFines CoarseInFinesOf(const UscsShares& shares) {
    const double coarse = shares.Sand + shares.Gravel;
    const bool mostlySand = shares.Sand >= shares.Gravel;
    if (coarse < SecondaryFrom)
        return CoarseInFines::Little;
    if (coarse < CoarseAdjectiveFrom)
        return mostlySand ? CoarseInFines::WithSand : CoarseInFines::WithGravel;
    if (mostlySand)
        return shares.Gravel < SecondaryFrom ? CoarseInFines::Sandy
                                             : CoarseInFines::SandyWithGravel;
    return shares.Sand < SecondaryFrom ? CoarseInFines::Gravelly : CoarseInFines::GravellyWithSand;
}

std::string OversizeOf(const UscsShares& shares) {
    if (shares.Cobbles > 0.0 && shares.Boulders > 0.0)
        return WithCobblesAndBoulders;
    if (shares.Cobbles > 0.0)
        return WithCobbles;
    if (shares.Boulders > 0.0)
        return WithBoulders;
    return {};
}

} // namespace

UscsGroup ClassifyUscs(const UscsShares& shares) {
    UscsGroup group;
    group.Oversize = OversizeOf(shares);
    if (!shares.AnyFinerThan75) {
        group.Name = NothingFinerThan75;
        return group;
    }
    if (shares.Fines >= FineGrainedFrom) {
        const CoarseInFines coarse = CoarseInFinesOf(shares);
        for (const FineRow& row : FineRows)
            if (row.Coarse == coarse)
                group.Name = row.Name;
        group.Symbol = FineGrainedSymbol;
        group.NeedsAtterbergLimits = true;
        return group;
    }
    // Coarse-grained: a gravel when more than half the coarse fraction is gravel.
    const CoarseSoil soil = shares.Gravel > shares.Sand ? CoarseSoil::Gravel : CoarseSoil::Sand;
    const FinesBand fines = FinesBandOf(shares.Fines);
    const bool wellGraded = IsWellGraded(soil, shares);
    const double other = soil == CoarseSoil::Gravel ? shares.Sand : shares.Gravel;
    for (const CoarseRow& row : CoarseRows) {
        if (row.Soil != soil || row.Fines != fines ||
            (fines != FinesBand::Over12 && row.WellGraded != wellGraded))
            continue;
        group.Symbol = row.Symbol;
        group.Name = other >= SecondaryFrom ? row.NameWithOther : row.Name;
        group.NeedsAtterbergLimits = row.NeedsAtterbergLimits;
    }
    return group;
}

} // namespace Kolvaro
