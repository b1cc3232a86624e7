// Thousands of random curves that a run would accept, from a few microns to metres and from
// two rows to twenty-one: every description holds finite numbers, shares that add up, rising
// d-values and a name in each scheme.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "describe/SoilDescription.h"

namespace Kolvaro {
namespace {

SizeCurve RandomCurve(std::mt19937& random) {
    const int count = std::uniform_int_distribution<int>(2, MaxSieveRows)(random);
    std::vector<double> percents;
    std::uniform_int_distribution<int> percent(1, 99);
    while (static_cast<int>(percents.size()) < count - 2) {
        const int p = percent(random);
        if (std::find(percents.begin(), percents.end(), p) == percents.end())
            percents.push_back(p);
    }
    std::sort(percents.begin(), percents.end());
    percents.insert(percents.begin(), 0);
    percents.push_back(100);
    // Diameters from 1e-4 to 1e4 mm, rising by random steps; sometimes nearly equal.
    double logDiameter = std::uniform_real_distribution<double>(-4.0, 1.0)(random);
    std::uniform_real_distribution<double> step(0.0, 0.6);
    SizeCurve curve;
    for (const double p : percents) {
        double diameter = std::pow(10.0, logDiameter);
        if (!curve.Points.empty() && !(diameter > curve.Points.back().Diameter))
            diameter = std::nextafter(curve.Points.back().Diameter, INFINITY);
        curve.Points.push_back({.Fraction = p / 100.0, .Diameter = diameter});
        logDiameter += std::bernoulli_distribution(0.1)(random) ? 1e-15 : step(random);
    }
    return curve;
}

TEST(RandomCurves, DescriptionsHoldTogether) {
    std::mt19937 random(25);
    for (int run = 0; run < 5000; ++run) {
        const SizeCurve curve = RandomCurve(random);
        SCOPED_TRACE(run);
        const std::optional<SoilDescription> description = DescribeSoil(curve);
        ASSERT_TRUE(description.has_value());
        const GradationValues& gradation = description->Gradation;
        double previous = 0.0;
        for (const DValueField& field : DValueFields) {
            const double d = (gradation.*field.Reading).Value;
            ASSERT_TRUE(std::isfinite(d) && d > 0.0) << field.Key;
            // The engine's product of two powers may round a step down where two rows lie
            // within a few units of the last place.
            ASSERT_GE(d, previous * (1.0 - 1e-14)) << field.Key;
            previous = d;
        }
        ASSERT_TRUE(gradation.Cu.has_value() && gradation.Cc.has_value());
        ASSERT_GE(*gradation.Cu, 1.0);
        for (const double share : {gradation.Fines.Value, gradation.Gravel.Value})
            ASSERT_TRUE(share >= 0.0 && share <= 1.0);

        double isoTotal = 0.0;
        for (const double share : description->IsoBasis.Fractions) {
            ASSERT_GE(share, -1e-15);
            isoTotal += share;
        }
        ASSERT_NEAR(isoTotal, 1.0, 1e-12);
        ASSERT_FALSE(description->Iso.Name.empty());
        ASSERT_FALSE(description->Uscs.Name.empty());

        const UscsShares& uscs = description->UscsBasis;
        if (uscs.AnyFinerThan75) {
            ASSERT_NEAR(uscs.Fines + uscs.Sand + uscs.Gravel, 1.0, 1e-12);
            ASSERT_FALSE(description->Uscs.Symbol.empty());
        }
        if (description->FolkWard) {
            const FolkWardStatistics& fw = *description->FolkWard;
            for (const double value : {fw.MeanPhi, fw.SortingPhi, fw.SkewnessPhi, fw.Kurtosis,
                                       fw.MeanMm, fw.SortingGeometric, fw.SkewnessGeometric})
                ASSERT_TRUE(std::isfinite(value));
            ASSERT_GT(fw.SortingPhi, 0.0);
            // Inclusive graphic skewness lies within -1..+1 by construction (each half within
            // -0.5..+0.5 on a rising curve).
            ASSERT_LE(std::abs(fw.SkewnessPhi), 1.0 + 1e-6);
        }
    }
}

} // namespace
} // namespace Kolvaro
