#pragma once
// One row of the entry form's sieve table as texts, as a reader hands it on.

#include <string>

namespace Kolvaro {

struct SieveRowText {
    std::string Percent; // "% Finer"
    std::string Dia;     // grain diameter, mm
    friend bool operator==(const SieveRowText&, const SieveRowText&) = default;
};

} // namespace Kolvaro
