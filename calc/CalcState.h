#pragma once
// The one calculation record shared by the engine, the results panel and the report.

#include <cstdint>
#include <string>

#include "calc/MethodTable.h"
#include "calc/SizeCurve.h"

namespace Kolvaro {

// 16-bit flag values of the record: true is -1, false is 0.
inline constexpr std::int16_t FlagTrue = -1;
inline constexpr std::int16_t FlagFalse = 0;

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

    SoilFractions Fractions() const {
        return {.Clay = Clay, .Silt = Silt, .Sand = Sand, .Gravel = Gravel, .Plus3 = Plus3};
    }
};

} // namespace Kolvaro
