#pragma once
// The USCS group (ASTM D2487) that a sieve analysis can give.

#include <optional>
#include <string>

#include "describe/CurveReader.h"

namespace Kolvaro {

// The shares the chart reads, of the material finer than 75 mm (the standard classifies that
// part), and the coefficients of that material's curve.
struct UscsShares {
    double Fines = 0.0;  // finer than 0.075 mm, 0..1
    double Sand = 0.0;   // 0.075 to 4.75 mm
    double Gravel = 0.0; // 4.75 to 75 mm
    std::optional<double> Cu, Cc;
    double Cobbles = 0.0;  // 75 to 300 mm, of the whole sample
    double Boulders = 0.0; // coarser than 300 mm, of the whole sample
    bool AnyFinerThan75 = true;
};

struct UscsGroup {
    std::string Symbol;   // "SP", "SP-SM or SP-SC", "ML, CL, MH or CH"; empty when not classified
    std::string Name;     // "poorly graded sand with gravel", "silty or clayey sand"
    std::string Oversize; // "with cobbles", "with boulders", ... or empty
    bool NeedsAtterbergLimits = false;

    // "SP", "SP-SM or SP-SC: needs Atterberg limits".
    std::string SymbolText() const;
    // The name with its oversize words: "poorly graded gravel with sand, with cobbles".
    std::string NameText() const;
};

// The shares off the curve. The curve of the part finer than 75 mm is the whole curve scaled
// by the share finer than 75 mm, so its d-values are the whole curve's at scaled fractions.
UscsShares ReadUscsShares(CurveReader& reader);

UscsGroup ClassifyUscs(const UscsShares& shares);

} // namespace Kolvaro
