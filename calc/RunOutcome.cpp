#include "calc/RunOutcome.h"

#include "calc/DrawnCurve.h"
#include "calc/MethodSteps.h"

namespace Kolvaro {

PorositySource PorositySourceOf(const CalcInput& input) {
    return input.Porosity.empty() ? PorositySource::Estimated : PorositySource::Measured;
}

bool HazenFactorGiven(const CalcInput& input) {
    return !input.CompactionHazen.empty();
}

bool UmaAvailable(const CalcInput& input) {
    return !input.CompactionUma.empty();
}

bool RunFindings::DependsOnWater(int method) const {
    // Only whether a factor is given decides; its value does not.
    CompactionFactors given;
    if (HazenFactor)
        given.Hazen = 0.0;
    if (UmaAvailable)
        given.Uma = 0.0;
    return DependsOnViscosity(method, given);
}

RunFindings FindingsOf(const CalcInput& input, const CalcState& state, bool succeeded) {
    RunFindings findings;
    findings.Porosity = PorositySourceOf(input);
    findings.HazenFactor = HazenFactorGiven(input);
    findings.UmaAvailable = UmaAvailable(input);
    if (succeeded) {
        findings.Verdicts = EvaluateMethodRanges(state);
        findings.D50 = DiameterOnCurve(state, 0.5);
    }
    return findings;
}

} // namespace Kolvaro
