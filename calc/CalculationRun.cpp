// The Calculate command's driver: reads and checks the input texts in a fixed order, then
// runs the steps of the curve and the methods on the one record.

#include <cmath>

#include "calc/Calculation.h"
#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

using Kind = FocusField::Kind;

// Checks mended beyond the six fixed messages: texts that are no finite number, a negative
// porosity, and inputs so extreme that a shown value would not be finite.
std::string NotANumberInRow(int formRow) {
    return "The percent in row " + std::to_string(formRow + 1) + " is not a number !";
}
const char* const PorosityNotANumber = "The porosity is not a number !";
const char* const PorosityNegative = "Porosity must not be negative !";
const char* const HazenNotANumber = "The Hazen compaction factor is not a number !";
const char* const UmaNotANumber = "The Uma compaction factor is not a number !";
const char* const ResultsOutOfRange = "The input gives results out of range !";

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool MethodFinite(const MethodRecord& m) {
    return AllFinite({m.C, m.Phi, m.De, m.K});
}

// Every value that the panel, the report or the companion's output shows must be finite.
std::optional<FocusField> NonFiniteResult(const CalcState& state, const CalcInput& input) {
    const bool curveFinite =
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
    if (othersFinite && umaFinite && !input.CompactionHazen.empty())
        return FocusField{Kind::CompactionHazen, 0};
    if (othersFinite && hazenFinite && !input.CompactionUma.empty())
        return FocusField{Kind::CompactionUma, 0};
    return FocusField{Kind::Dia, 0};
}

std::optional<CalcError> Fail(CalcState& state, CalcWindow* window, CalcError error) {
    if (window != nullptr) {
        ShowErrorBox(state, *window, error.Message);
        if (error.Focus.Field != Kind::None)
            window->SetFocus(error.Focus);
    }
    return error;
}

} // namespace

void ShowErrorBox(CalcState& state, CalcWindow& window, const std::string& text) {
    state.MessageText = "\r\n\r\n" + text;
    const int answer = window.ShowMessageBox(state.MessageText, "ERROR",
                                             MessageBoxCode::OkOnly + MessageBoxCode::Exclamation);
    state.MessageAnswer = std::to_string(answer);
}

std::optional<CalcError> RunCalculation(CalcState& state, const CalcInput& input,
                                        CalcWindow* window) {
    state.Gravity = Gravity;
    state.Viscosity = Viscosity;

    state.RowCount = 0;
    for (const std::string& percent : input.Percent)
        if (!percent.empty())
            ++state.RowCount;
    if (state.RowCount == 0)
        return Fail(state, window, {"No Size Data Entered!", {}});

    state.Curve.Points.assign(static_cast<std::size_t>(state.RowCount), SievePoint{});
    state.RowIndex = 1;
    for (int i = 0; i < MaxSieveRows; ++i) {
        const std::string& percentText = input.Percent[static_cast<std::size_t>(i)];
        if (percentText.empty())
            continue;
        const std::optional<double> percent = ParseWholeDecimal(percentText);
        if (!percent)
            return Fail(state, window, {NotANumberInRow(i), {Kind::Percent, i}});
        SievePoint& point = state.Curve.Point(state.RowIndex);
        point.Fraction = *percent / 100.0;
        point.Diameter = ParseLeadingNumeric(input.Dia[static_cast<std::size_t>(i)]);
        if (state.RowIndex >= 2) {
            const SievePoint& previous = state.Curve.Point(state.RowIndex - 1);
            if (point.Fraction <= previous.Fraction || point.Diameter <= previous.Diameter)
                return Fail(state, window,
                            {"Data must be in ascending order!", {Kind::Percent, 0}});
        }
        ++state.RowIndex;
    }

    const SizeCurve& curve = state.Curve;
    if (curve.Point(1).Fraction != 0.0)
        return Fail(state, window, {"The first percent must be 0 !", {Kind::Percent, 0}});
    if (curve.Point(1).Diameter <= 0.0)
        return Fail(state, window,
                    {"The diameter for 0% must be greater than 0 !", {Kind::Dia, 0}});
    if (curve.Point(state.RowCount).Fraction != 1.0)
        return Fail(state, window,
                    {"The last percent must be 100 !", {Kind::Percent, state.RowCount - 1}});

    ComputeSoilFractions(state, window);
    ComputeCharacteristicDiameters(state);
    state.UniformityRatio = state.D60 / state.D10;

    if (!input.Porosity.empty()) {
        const std::optional<double> porosity = ParseWholeDecimal(input.Porosity);
        if (!porosity)
            return Fail(state, window, {PorosityNotANumber, {Kind::Porosity, 0}});
        state.PorosityUsed = *porosity;
        if (state.PorosityUsed >= 1.0)
            return Fail(state, window, {"Porosity must be less than 1 !", {Kind::Porosity, 0}});
        if (state.PorosityUsed < 0.0)
            return Fail(state, window, {PorosityNegative, {Kind::Porosity, 0}});
    } else {
        state.PorosityUsed = EstimatedPorosity(state.UniformityRatio);
    }
    if (!input.CompactionHazen.empty() && !ParseWholeDecimal(input.CompactionHazen))
        return Fail(state, window, {HazenNotANumber, {Kind::CompactionHazen, 0}});
    if (!input.CompactionUma.empty() && !ParseWholeDecimal(input.CompactionUma))
        return Fail(state, window, {UmaNotANumber, {Kind::CompactionUma, 0}});

    ComputePorosityFactors(state);
    SetCoefficients(state);
    SetApplicability(state);
    ComputeConductivities(state, input);

    if (const std::optional<FocusField> culprit = NonFiniteResult(state, input))
        return Fail(state, window, {ResultsOutOfRange, *culprit});

    if (window != nullptr)
        window->ShowResults();
    state.ResultsVisible = FlagTrue;
    if (window != nullptr) {
        window->ApplyResultsVisibility();
        for (int i = 1; i <= MethodCount; ++i)
            window->SetPrintChecked(i, false);
    }
    return std::nullopt;
}

} // namespace Kolvaro
