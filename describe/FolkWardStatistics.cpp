// Folk and Ward's graphic mean, inclusive graphic standard deviation, inclusive graphic
// skewness and graphic kurtosis.

#include "describe/FolkWardStatistics.h"

#include <cmath>

#include "describe/FolkWardClasses.h"
#include "describe/WentworthScale.h"

namespace Kolvaro {

namespace {

// Spreads below this are rounding noise of the interpolation, not grading: d-values a few
// units of the last place apart would give skewness and kurtosis of any size.
constexpr double MinimumSpreadPhi = 1e-9;

double Phi(const CurveReading& diameter) {
    return -std::log2(diameter.Value);
}

} // namespace

std::optional<FolkWardStatistics> ComputeFolkWardStatistics(const GradationValues& values) {
    // Percentiles from the coarse end.
    const double phi5 = Phi(values.D95);
    const double phi16 = Phi(values.D84);
    const double phi25 = Phi(values.D75);
    const double phi50 = Phi(values.D50);
    const double phi75 = Phi(values.D25);
    const double phi84 = Phi(values.D16);
    const double phi95 = Phi(values.D5);
    const double inner = phi84 - phi16;
    const double outer = phi95 - phi5;
    const double quartiles = phi75 - phi25;
    if (!(inner > MinimumSpreadPhi) || !(outer > MinimumSpreadPhi) ||
        !(quartiles > MinimumSpreadPhi))
        return std::nullopt;

    FolkWardStatistics statistics;
    statistics.MeanPhi = (phi16 + phi50 + phi84) / 3.0;
    statistics.SortingPhi = inner / 4.0 + outer / 6.6;
    statistics.SkewnessPhi = (phi16 + phi84 - 2.0 * phi50) / (2.0 * inner) +
                             (phi5 + phi95 - 2.0 * phi50) / (2.0 * outer);
    statistics.Kurtosis = outer / (2.44 * quartiles);
    statistics.MeanMm = std::exp2(-statistics.MeanPhi);
    statistics.SortingGeometric = std::exp2(statistics.SortingPhi);
    statistics.SkewnessGeometric = -statistics.SkewnessPhi;
    for (const double measure :
         {statistics.MeanPhi, statistics.SortingPhi, statistics.SkewnessPhi, statistics.Kurtosis,
          statistics.MeanMm, statistics.SortingGeometric})
        if (!std::isfinite(measure))
            return std::nullopt;

    statistics.MeanGrade = WentworthScale::GradeOf(statistics.MeanMm);
    statistics.SortingClass =
        FolkWardClasses::ClassOf(FolkWardClasses::Sorting, statistics.SortingPhi);
    statistics.SkewnessClass =
        FolkWardClasses::ClassOf(FolkWardClasses::Skewness, statistics.SkewnessPhi);
    statistics.KurtosisClass =
        FolkWardClasses::ClassOf(FolkWardClasses::Kurtosis, statistics.Kurtosis);
    for (const CurveReading* used :
         {&values.D5, &values.D16, &values.D25, &values.D50, &values.D75, &values.D84, &values.D95})
        statistics.RestsOnExtrapolation = statistics.RestsOnExtrapolation || used->Extrapolated();
    return statistics;
}

} // namespace Kolvaro
