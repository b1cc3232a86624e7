#pragma once
// The graphic measures of Folk and Ward (1957) from the d-values, in phi units and, as Blott
// and Pye (2001) give them, geometrically in mm.

#include <optional>
#include <string>

#include "describe/GradationValues.h"

namespace Kolvaro {

struct FolkWardStatistics {
    // Phi units. The percentiles count from the coarse end, so phi16 is the phi of d84:
    // phiX = -log2(d(100 - X)).
    double MeanPhi = 0.0;     // (phi16 + phi50 + phi84) / 3
    double SortingPhi = 0.0;  // (phi84 - phi16) / 4 + (phi95 - phi5) / 6.6
    double SkewnessPhi = 0.0; // positive towards the fine tail
    double Kurtosis = 0.0;    // (phi95 - phi5) / (2.44 (phi75 - phi25)), the same in mm
    // Geometric: the mean in mm, the sorting as a factor (2^SortingPhi), the skewness with
    // the sign of the mm scale (-SkewnessPhi).
    double MeanMm = 0.0;
    double SortingGeometric = 0.0;
    double SkewnessGeometric = 0.0;
    std::string MeanGrade;     // Wentworth grade of the mean: "medium sand"
    std::string SortingClass;  // "moderately well sorted"
    std::string SkewnessClass; // "fine skewed"
    std::string KurtosisClass; // "mesokurtic"
    // Some d-value the measures use lies between a closing row and a measured one.
    bool RestsOnExtrapolation = false;
};

// Nothing when the d-values lie too close to tell apart (within 1e-9 phi) or a measure would
// not be a finite number.
std::optional<FolkWardStatistics> ComputeFolkWardStatistics(const GradationValues& values);

} // namespace Kolvaro
