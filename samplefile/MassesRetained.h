#pragma once
// A sieve analysis as the lab weighs it: the mass retained on each sieve and in the pan,
// turned into the "% Finer" rows the calculation reads.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "samplefile/SieveRowText.h"

namespace Kolvaro {

// One row of a table of masses, as texts. Sieve is the sieve's opening in mm, or the pan:
// "Pan" (in any case) or a size of 0. Where names the row in messages ("line 7",
// "Sheet1!A7"); empty gives "row N", N counting the given rows from 1.
struct MassRetainedRow {
    std::string Sieve;    // mm, or "Pan"
    std::string Retained; // g
    std::string Where;
};

struct PercentFinerFromMasses {
    // From the 0 % row up to the coarsest sieve. The pan's row comes first at PanDiameter;
    // when the pan holds nothing the finest sieve is already the 0 % row and there is none.
    // Each sieve keeps its size text as entered; "% Finer" is the plain number text.
    std::vector<SieveRowText> Rows;
    // For each of Rows, the index in the given rows of the sieve (or the pan) it comes from.
    std::vector<std::size_t> Given;
    double TotalMass = 0.0;          // g, the pan included
    double PanDiameter = 0.0;        // mm, of the pan's row (0 when there is no pan row)
    bool PanRow = false;             // the pan's row is in Rows
    bool PanDiameterAssumed = false; // half the finest sieve, not given by the user
    std::string Error;               // empty on success; then Rows is empty
};

// "% Finer" of each sieve = the mass that passed it (every finer sieve and the pan) over the
// total mass, times 100, summed from the pan up. Rows may come in any order; rows with both
// texts blank are skipped. The pan must be listed (0 g when it is empty): without it a
// forgotten pan mass would silently shift every percentage. Refuses texts that are not
// numbers, negative sizes or masses, a sieve listed twice, a second pan, a table with no
// sieve, a total of 0 g, and a given pan diameter that is not above 0 and below the finest
// sieve. panDiameter (mm) replaces the assumed half of the finest sieve.
PercentFinerFromMasses PercentFinerOfMasses(const std::vector<MassRetainedRow>& rows,
                                            std::optional<double> panDiameter = std::nullopt);

// "Total mass 512.3 g" and, when assumed, "; pan taken at 0.0315 mm (half the finest sieve)":
// the line a summary shows beside the rows.
std::string DescribeMasses(const PercentFinerFromMasses& result);

} // namespace Kolvaro
