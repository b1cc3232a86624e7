#pragma once
// What a calculation run reads (the texts of the entry form) and how it can fail.

#include <array>
#include <string>

#include "calc/SizeCurve.h"

namespace Kolvaro {

// The calculation's part of a Sample (calc/Sample.h).
struct CalcInput {
    std::array<std::string, MaxSieveRows> Percent; // "% Finer" of form rows 0..20
    std::array<std::string, MaxSieveRows> Dia;     // grain diameter (mm) of form rows 0..20
    std::string Porosity;                          // empty: the porosity is estimated
    std::string CompactionHazen;                   // empty: no Hazen factor
    std::string CompactionUma;                     // empty: no Uma factor
    friend bool operator==(const CalcInput&, const CalcInput&) = default;
};

// An input field of the entry form that can receive the focus after a failed run.
struct FocusField {
    enum class Kind { None, Percent, Dia, Porosity, CompactionHazen, CompactionUma };
    Kind Field = Kind::None;
    int Index = 0; // form row for Percent and Dia, else 0

    // "Percent(3)", "Dia(0)", "Porosity", ...; empty for None.
    std::string Name() const;
    friend bool operator==(const FocusField&, const FocusField&) = default;
};

struct CalcError {
    std::string Message; // without the two leading line breaks that the error box adds
    FocusField Focus;
    friend bool operator==(const CalcError&, const CalcError&) = default;
};

} // namespace Kolvaro
