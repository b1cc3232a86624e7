#pragma once
// The sieve analysis as a cumulative size-distribution curve, and its five size classes.

#include <cstddef>
#include <vector>

namespace Kolvaro {

inline constexpr int MaxSieveRows = 21; // rows of the entry form, indices 0..20

struct SievePoint {
    double Fraction = 0.0; // fraction finer than Diameter, 0..1
    double Diameter = 0.0; // grain diameter, mm
};

// The cumulative size distribution: points 1..Count() in form order (gaps closed).
struct SizeCurve {
    std::vector<SievePoint> Points;

    int Count() const { return static_cast<int>(Points.size()); }
    // 1-based access, as the points are numbered.
    SievePoint& Point(int i) { return Points[static_cast<std::size_t>(i - 1)]; }
    const SievePoint& Point(int i) const { return Points[static_cast<std::size_t>(i - 1)]; }
};

struct SoilFractions {
    double Clay = 0.0;   // finer than 0.0048 mm
    double Silt = 0.0;   // 0.0048 .. 0.072 mm
    double Sand = 0.0;   // 0.072 .. 4.7 mm
    double Gravel = 0.0; // 4.7 .. 75 mm
    double Plus3 = 0.0;  // coarser than 75 mm (3 inches)
};

} // namespace Kolvaro
