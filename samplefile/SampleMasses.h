#pragma once
// A sample entered as masses retained: the table as the lab wrote it, kept so that it is
// written back as masses, and the pan's diameter as the user gave it.

#include <algorithm>
#include <string>
#include <vector>

#include "samplefile/MassesRetained.h"

namespace Kolvaro {

// "# Pan Diameter (mm): 0.03" in a sample file of masses: the diameter of the pan's 0 % row.
inline constexpr const char* PanDiameterCaption = "Pan Diameter (mm):";

struct SampleMasses {
    std::vector<MassRetainedRow> Rows; // in the table's order, the pan's row among them
    std::string PanDiameter;           // mm, as given; empty: half the finest sieve, assumed
    // The same table and pan diameter; where each row stood in its file does not count.
    friend bool operator==(const SampleMasses& a, const SampleMasses& b) {
        const auto sameRow = [](const MassRetainedRow& x, const MassRetainedRow& y) {
            return x.Sieve == y.Sieve && x.Retained == y.Retained;
        };
        return a.PanDiameter == b.PanDiameter && a.Rows.size() == b.Rows.size() &&
               std::equal(a.Rows.begin(), a.Rows.end(), b.Rows.begin(), sameRow);
    }
};

// The % finer rows of the masses (PercentFinerOfMasses), the 0 % row at the given pan
// diameter; a given text that is not a number is refused by name.
PercentFinerFromMasses FinerOfMasses(const SampleMasses& masses);

// The summary's line on the masses: "From masses retained, total 500 g; the pan's 0 % row
// at 0.0375 mm, half the finest sieve, assumed." (or "as given").
std::string MassesSummaryNote(const PercentFinerFromMasses& finer);

} // namespace Kolvaro
