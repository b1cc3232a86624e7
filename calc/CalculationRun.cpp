// The Calculate command's driver: reads and checks the input texts in a fixed order, then
// runs the steps of the curve and the methods on the one record.

#include "calc/CalculationRun.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/CalcMessages.h"
#include "calc/EffectiveDiameters.h"
#include "calc/ErrorBox.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "calc/RunOutcome.h"
#include "calc/SizeCurveSteps.h"

namespace Kolvaro {

namespace {

using Kind = FocusField::Kind;
// The outcome of one check: nothing when it passed.
using Check = std::optional<CalcError>;

CalcError Failure(std::string message, Kind field, int index = 0) {
    return {.Message = std::move(message), .Focus = {.Field = field, .Index = index}};
}

// RowCount = the number of form rows whose percent text is filled.
Check CountFilledRows(CalcState& state, const CalcInput& input) {
    state.RowCount = 0;
    for (const std::string& percent : input.Percent)
        if (!percent.empty())
            ++state.RowCount;
    if (state.RowCount == 0)
        return Failure(CalcMessages::NoSizeData, Kind::None);
    return std::nullopt;
}

// A fresh curve from the filled rows in form order, each row checked against the previous
// one as it is read; the rows after a failing one are not read.
Check ReadSizeRows(CalcState& state, const CalcInput& input) {
    state.Curve.Points.assign(static_cast<std::size_t>(state.RowCount), SievePoint{});
    state.RowIndex = 1;
    for (int i = 0; i < MaxSieveRows; ++i) {
        const std::string& percentText = input.Percent[static_cast<std::size_t>(i)];
        if (percentText.empty())
            continue;
        const DecimalReading percent = ReadWholeDecimal(percentText);
        if (percent.Status != DecimalStatus::Number)
            return Failure(percent.Status == DecimalStatus::TooLarge
                               ? CalcMessages::PercentTooLarge(i)
                               : CalcMessages::PercentNotANumber(i),
                           Kind::Percent, i);
        SievePoint& point = state.Curve.Point(state.RowIndex);
        point.Fraction = percent.Value / 100.0;
        point.Diameter = ParseLeadingNumeric(input.Dia[static_cast<std::size_t>(i)]);
        if (state.RowIndex >= 2) {
            const SievePoint& previous = state.Curve.Point(state.RowIndex - 1);
            if (point.Fraction <= previous.Fraction || point.Diameter <= previous.Diameter)
                return Failure(CalcMessages::NotAscending, Kind::Percent, 0);
        }
        ++state.RowIndex;
    }
    return std::nullopt;
}

// The curve runs from a 0 % point with a positive diameter to a 100 % point.
Check CheckCurveEnds(const CalcState& state) {
    const SizeCurve& curve = state.Curve;
    if (curve.Point(1).Fraction != 0.0)
        return Failure(CalcMessages::FirstPercentNotZero, Kind::Percent, 0);
    if (curve.Point(1).Diameter <= 0.0)
        return Failure(CalcMessages::FirstDiameterNotPositive, Kind::Dia, 0);
    if (curve.Point(state.RowCount).Fraction != 1.0)
        return Failure(CalcMessages::LastPercentNot100, Kind::Percent, state.RowCount - 1);
    return std::nullopt;
}

// A diameter text beyond a double reads as an infinity, which would make the soil fractions
// NaN: it is rejected before the first caption is written, with the focus on its field. The
// diameters strictly increase from a positive first one, so only the last can be infinite.
Check CheckDiametersInRange(const CalcState& state, const CalcInput& input) {
    if (std::isfinite(state.Curve.Point(state.RowCount).Diameter))
        return std::nullopt;
    int lastFilledRow = MaxSieveRows - 1;
    while (input.Percent[static_cast<std::size_t>(lastFilledRow)].empty())
        --lastFilledRow;
    return Failure(CalcMessages::ResultsOutOfRange, Kind::Dia, lastFilledRow);
}

// Soil fractions (and their captions), D10..D60 with every method's De, the uniformity.
void ComputeCurveValues(CalcState& state, CalcWindow* window) {
    ComputeSoilFractions(state, window);
    ComputeCharacteristicDiameters(state);
    state.UniformityRatio = state.D60 / state.D10;
}

// PorosityUsed: the measured porosity, 0 up to (not including) 1, or else the estimate.
Check ReadPorosity(CalcState& state, const CalcInput& input) {
    if (PorositySourceOf(input) == PorositySource::Estimated) {
        state.PorosityUsed = EstimatedPorosity(state.UniformityRatio);
        return std::nullopt;
    }
    const DecimalReading porosity = ReadWholeDecimal(input.Porosity);
    if (porosity.Status != DecimalStatus::Number)
        return Failure(porosity.Status == DecimalStatus::TooLarge
                           ? CalcMessages::PorosityTooLarge
                           : CalcMessages::PorosityNotANumber,
                       Kind::Porosity);
    state.PorosityUsed = porosity.Value;
    if (state.PorosityUsed >= 1.0)
        return Failure(CalcMessages::PorosityNotBelowOne, Kind::Porosity);
    if (state.PorosityUsed < 0.0)
        return Failure(CalcMessages::PorosityNegative, Kind::Porosity);
    return std::nullopt;
}

// A given factor's text must read as a number.
Check ReadFactor(bool given, const std::string& text, std::optional<double>& factor,
                 const char* notANumber, const char* tooLarge, Kind field) {
    if (!given)
        return std::nullopt;
    const DecimalReading reading = ReadWholeDecimal(text);
    if (reading.Status != DecimalStatus::Number)
        return Failure(reading.Status == DecimalStatus::TooLarge ? tooLarge : notANumber, field);
    factor = reading.Value;
    return std::nullopt;
}

// Each factor text is read once, here; ComputeConductivities takes the numbers.
Check ReadCompactionFactors(const CalcInput& input, CompactionFactors& factors) {
    if (Check failed = ReadFactor(HazenFactorGiven(input), input.CompactionHazen, factors.Hazen,
                                  CalcMessages::HazenNotANumber, CalcMessages::HazenTooLarge,
                                  Kind::CompactionHazen))
        return failed;
    return ReadFactor(UmaAvailable(input), input.CompactionUma, factors.Uma,
                      CalcMessages::UmaNotANumber, CalcMessages::UmaTooLarge, Kind::CompactionUma);
}

// Phi, C, Applicability and K of every method, in that order.
void ComputeMethods(CalcState& state, const CompactionFactors& factors) {
    ComputePorosityFactors(state);
    SetCoefficients(state);
    SetApplicability(state);
    ComputeConductivities(state, factors);
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool MethodFinite(const MethodRecord& m) {
    return AllFinite({m.C, m.Phi, m.De, m.K});
}

// Every value that the panel, the report or the companion's output shows must be finite. With
// finite diameters no single one is to blame, and the focus goes to the first. A first
// diameter below the smallest normal double (a subnormal, 5e-324) leaves the curve's
// logarithms and interpolated diameters without their precision: out of range too.
Check CheckResultsInRange(const CalcState& state, const CompactionFactors& factors) {
    const bool curveFinite =
        std::isnormal(state.Curve.Point(1).Diameter) &&
        AllFinite({state.Clay, state.Silt, state.Sand, state.Gravel, state.Plus3, state.D10,
                   state.D17, state.D20, state.D60, state.UniformityRatio, state.PorosityUsed});
    bool othersFinite = curveFinite;
    for (int i = 1; i <= MethodCount; ++i)
        if (i != Hazen && i != Uma)
            othersFinite = othersFinite && MethodFinite(state.Methods.Method(i));
    const bool hazenFinite = MethodFinite(state.Methods.Method(Hazen));
    const bool umaFinite = MethodFinite(state.Methods.Method(Uma));
    if (othersFinite && hazenFinite && umaFinite)
        return std::nullopt;
    // Only a factor's own K out of range: the factor is to blame.
    if (othersFinite && umaFinite && factors.Hazen)
        return Failure(CalcMessages::ResultsOutOfRange, Kind::CompactionHazen);
    if (othersFinite && hazenFinite && factors.Uma)
        return Failure(CalcMessages::ResultsOutOfRange, Kind::CompactionUma);
    return Failure(CalcMessages::ResultsOutOfRange, Kind::Dia, 0);
}

// The checks and steps in their fixed order; the first failed check ends the run.
Check CheckedRun(CalcState& state, const CalcInput& input, CalcWindow* window) {
    if (Check failed = CountFilledRows(state, input))
        return failed;
    if (Check failed = ReadSizeRows(state, input))
        return failed;
    if (Check failed = CheckCurveEnds(state))
        return failed;
    if (Check failed = CheckDiametersInRange(state, input))
        return failed;
    ComputeCurveValues(state, window);
    if (Check failed = ReadPorosity(state, input))
        return failed;
    CompactionFactors factors;
    if (Check failed = ReadCompactionFactors(input, factors))
        return failed;
    ComputeMethods(state, factors);
    return CheckResultsInRange(state, factors);
}

void ShowFailure(CalcState& state, CalcWindow* window, const CalcError& error) {
    if (window == nullptr)
        return;
    ShowErrorBox(state, *window, error.Message);
    if (error.Focus.Field != Kind::None)
        window->SetFocus(error.Focus);
}

// The results panel shown, with all ten print boxes unticked.
void ShowSuccess(CalcState& state, CalcWindow* window) {
    if (window != nullptr)
        window->ShowResults();
    state.ResultsVisible = FlagTrue;
    if (window != nullptr) {
        window->ApplyResultsVisibility();
        for (int i = 1; i <= MethodCount; ++i)
            window->SetPrintChecked(i, false);
    }
}

// The run on the record; beforeEffects sees its result before the window shows it.
template <class BeforeEffects>
Check Drive(CalcState& state, const CalcInput& input, const Water& water, CalcWindow* window,
            BeforeEffects&& beforeEffects) {
    state.Gravity = Gravity;
    state.Viscosity = water.Viscosity();
    const Check failed = CheckedRun(state, input, window);
    beforeEffects(failed);
    if (failed)
        ShowFailure(state, window, *failed);
    else
        ShowSuccess(state, window);
    return failed;
}

} // namespace

std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        CalcWindow* window) {
    return Drive(state, input, Water{}, window, [](const Check&) {});
}

std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        const Water& water, CalcWindow* window) {
    return Drive(state, input, water, window, [](const Check&) {});
}

void RunCalculation(RunOutcome& outcome, const CalcInput& input, CalcWindow* window,
                    const Water& water) {
    Drive(outcome.State, input, water, window, [&outcome, &input, &water](const Check& failed) {
        outcome.Error = failed;
        outcome.Findings = FindingsOf(input, outcome.State, !failed);
        outcome.Findings.Water = water;
    });
}

RunOutcome RunCalculation(const CalcInput& input, const Water& water) {
    RunOutcome outcome;
    SetMethodNames(outcome.State);
    RunCalculation(outcome, input, nullptr, water);
    return outcome;
}

} // namespace Kolvaro
