#pragma once
// The outcome of one calculation run: the record as the run left it, and what every reader of
// the run asks of it. The window, kolvaro-calc, the report, the summary and the curve read
// these answers; none decides them again from the texts.

#include <array>
#include <optional>

#include "calc/CalcInput.h"
#include "calc/CalcState.h"
#include "calc/RangeVerdict.h"
#include "calc/Water.h"

namespace Kolvaro {

enum class PorositySource {
    Estimated, // no porosity was entered: 0.255 * (1 + 0.83^U)
    Measured,  // the porosity text was filled
};

// The rules that decide from a sample's texts, here and nowhere else.
PorositySource PorositySourceOf(const CalcInput& input);
// A compaction factor is given when its text is filled; the run then reads it as a number.
bool HazenFactorGiven(const CalcInput& input);
// Uma's K is available only with a Uma compaction factor: without one the results panel and
// the text output show "N/A" for it, its print box is disabled and no report prints it.
bool UmaAvailable(const CalcInput& input);

// What a run found, beside the record.
struct RunFindings {
    PorositySource Porosity = PorositySource::Estimated;
    bool HazenFactor = false; // Hazen's K from its factor, its De divided by 10
    bool UmaAvailable = false;
    // Each method's stated range checked, by method - 1; all Descriptive unless the run
    // succeeded.
    std::array<RangeVerdict, MethodCount> Verdicts{};
    // The water the conductivities were computed for: the fixed water unless a temperature
    // was given. Every output that shows K names it when it has a temperature.
    Kolvaro::Water Water;
    // d50, mm, read off the curve as d10..d60 are; 0 unless the run succeeded.
    double D50 = 0.0;

    bool PorosityMeasured() const { return Porosity == PorositySource::Measured; }
    // False only for Uma without its compaction factor.
    bool KAvailable(int method) const { return method != Uma || UmaAvailable; }
    // Whether the method's K scales with the water's viscosity (DependsOnViscosity): false
    // for Hazen and Uma when their compaction factors replace the general formula.
    bool DependsOnWater(int method) const;
};

struct RunOutcome {
    // The one record. After a failure it holds what the steps before the failing check wrote,
    // and the values of the last successful run beyond them.
    CalcState State;
    std::optional<CalcError> Error; // the first failed check; nothing on success
    RunFindings Findings;

    bool Succeeded() const { return !Error.has_value(); }
};

// The findings of a run of these texts; the verdicts only when it succeeded.
RunFindings FindingsOf(const CalcInput& input, const CalcState& state, bool succeeded);

} // namespace Kolvaro
