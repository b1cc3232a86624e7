#pragma once
// The one calculation record shared by the engine, the results panel and the report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kolvaro {

// Constants of the general conductivity formula K = (g / v) * C * phi(n) * de^2.
inline constexpr double Gravity = 9.81;   // g, m/s^2
inline constexpr double Viscosity = 1.14; // v, mm^2/s

// 16-bit flag values of the record: true is -1, false is 0.
inline constexpr std::int16_t FlagTrue = -1;
inline constexpr std::int16_t FlagFalse = 0;

inline constexpr int MaxSieveRows = 21; // rows of the entry form, indices 0..20
inline constexpr int MethodCount = 10;  // methods numbered 1..10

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

struct MethodRecord {
    std::string Name;
    double C = 0.0;   // coefficient
    double Phi = 0.0; // porosity function phi(n)
    double De = 0.0;  // effective grain diameter, mm
    double K = 0.0;   // hydraulic conductivity, cm/s
    std::string Applicability;
};

// Method numbers; the number is also the index of the results row, print box and formula sheet.
enum MethodNumber : int {
    Hazen = 1,
    Slichter,
    Terzaghi,
    Beyer,
    Sauerbrei,
    Kruger,
    Kozeny,
    Zunker,
    Uma,
    USBR
};

struct MethodTable {
    std::array<MethodRecord, MethodCount> Records;

    MethodRecord& Method(int number) { return Records[static_cast<std::size_t>(number - 1)]; }
    const MethodRecord& Method(int number) const {
        return Records[static_cast<std::size_t>(number - 1)];
    }
};

// Fields in declared order; all zero or empty at program start.
struct CalcState {
    std::int16_t ResultsVisible = FlagFalse;
    MethodTable Methods;
    SizeCurve Curve;
    std::int16_t RowCount = 0;
    double PorosityUsed = 0.0;          // porosity n, measured or estimated
    double SavedReportY = 0.0;          // inches, set by the report page
    double UniformityRatio = 0.0;       // d60 / d10
    double Gravity = 0.0;               // m/s^2, set by every run
    double Viscosity = 0.0;             // mm^2/s, set by every run
    double FractionQueryDiameter = 0.0; // mm
    double FractionQueryResult = 0.0;
    double Clay = 0.0;
    double Silt = 0.0;
    double Sand = 0.0;
    double Gravel = 0.0;
    double Plus3 = 0.0;
    double DiameterQueryFraction = 0.0;
    double DiameterQueryResult = 0.0; // mm
    double LowerFraction = 0.0;
    double UpperFraction = 0.0;
    double LowerDiameter = 0.0; // mm
    double UpperDiameter = 0.0; // mm
    double D10 = 0.0;           // mm
    double D17 = 0.0;           // mm
    double D20 = 0.0;           // mm
    double D60 = 0.0;           // mm
    std::int16_t LoopIndex = 0;
    std::int16_t RowIndex = 0;
    double Accumulator = 0.0;
    std::string MessageText;
    std::string MessageAnswer;

    SoilFractions Fractions() const { return {Clay, Silt, Sand, Gravel, Plus3}; }
};

} // namespace Kolvaro
