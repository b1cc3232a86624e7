#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/CalcMessages.h"
#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "calc/NumberText.h"
#include "tests/fuzz/FuzzHarness.h"

namespace Kolvaro::Fuzz {

namespace {

using Kind = FocusField::Kind;

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "broken property: %s\n", property);
    std::abort();
}

// Every message a run can give, with the focus field that goes with it.
bool KnownFailure(const CalcError& error, const CalcState& state, const CalcInput& input) {
    namespace Text = CalcMessages;
    const std::string& m = error.Message;
    const FocusField& f = error.Focus;
    if (m == Text::NoSizeData)
        return f.Field == Kind::None;
    if (m == Text::NotAscending || m == Text::FirstPercentNotZero)
        return f == FocusField{Kind::Percent, 0};
    if (m == Text::FirstDiameterNotPositive)
        return f == FocusField{Kind::Dia, 0};
    if (m == Text::LastPercentNot100)
        return f == FocusField{Kind::Percent, state.RowCount - 1};
    if (m == Text::PorosityNotBelowOne || m == Text::PorosityNegative ||
        m == Text::PorosityNotANumber || m == Text::PorosityTooLarge)
        return f == FocusField{Kind::Porosity, 0};
    if (m == Text::HazenNotANumber || m == Text::HazenTooLarge)
        return f == FocusField{Kind::CompactionHazen, 0};
    if (m == Text::UmaNotANumber || m == Text::UmaTooLarge)
        return f == FocusField{Kind::CompactionUma, 0};
    if (m == Text::ResultsOutOfRange && f.Field == Kind::Dia && f.Index > 0 &&
        f.Index < MaxSieveRows)
        // Only a diameter text beyond a double takes the focus to its own row.
        return !std::isfinite(ParseLeadingNumeric(input.Dia[static_cast<std::size_t>(f.Index)]));
    if (m == Text::ResultsOutOfRange)
        return f == FocusField{Kind::Dia, 0} || f == FocusField{Kind::CompactionHazen, 0} ||
               f == FocusField{Kind::CompactionUma, 0};
    return f.Field == Kind::Percent && f.Index >= 0 && f.Index < MaxSieveRows &&
           (m == Text::PercentNotANumber(f.Index) || m == Text::PercentTooLarge(f.Index));
}

bool FiniteText(const std::string& text) {
    return text.find("NaN") == std::string::npos && text.find("nf") == std::string::npos;
}

// The run's window effects, checked as they happen: a fraction caption never shows NaN or an
// infinity, whether the run then fails or not.
class CaptionCheckingWindow final : public CalcWindow {
public:
    void SetFractionCaption(FractionLabel, const std::string& caption) override {
        if (!FiniteText(caption))
            Broken("a fraction caption is not a number");
    }
    int ShowMessageBox(const std::string&, const std::string&, int) override {
        return MessageBoxCode::AnswerOk;
    }
    void SetFocus(const FocusField&) override {}
    void ShowResults() override {}
    void ApplyResultsVisibility() override {}
    void SetPrintChecked(int, bool) override {}
};

void CheckSuccess(const CalcState& s) {
    const double shown[] = {s.Clay, s.Silt, s.Sand, s.Gravel,          s.Plus3,       s.D10,
                            s.D17,  s.D20,  s.D60,  s.UniformityRatio, s.PorosityUsed};
    for (double v : shown)
        if (!std::isfinite(v))
            Broken("a shown curve value is not finite");
    for (const MethodRecord& m : s.Methods.Records) {
        if (!std::isfinite(m.C) || !std::isfinite(m.Phi) || !std::isfinite(m.De) ||
            !std::isfinite(m.K))
            Broken("a method value is not finite");
        if (!FiniteText(FormatScientific(m.K)) || !FiniteText(FormatDecimals(m.De, 4)))
            Broken("a shown method text is not a number");
    }
    for (const SievePoint& p : s.Curve.Points)
        if (!FiniteText(FormatPlain(p.Fraction * 100)) || !FiniteText(FormatPlain(p.Diameter)) ||
            !FiniteText(FormatDecimals(p.Diameter, 2)))
            Broken("a printed sieve row is not a number");
    if (s.RowCount < 2 || s.RowCount > MaxSieveRows || s.Curve.Count() != s.RowCount)
        Broken("a success without a whole curve");
}

} // namespace

CalcInput CalcInputFromBytes(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CalcInput input;
    std::string* const fields[] = {&input.Porosity, &input.CompactionHazen, &input.CompactionUma};
    std::size_t field = 0;
    while (field < 2 * MaxSieveRows + 3) {
        const std::size_t end = bytes.find('\n');
        const std::string_view text = bytes.substr(0, end);
        const std::size_t row = field / 2;
        if (field < 2 * MaxSieveRows)
            (field % 2 == 0 ? input.Percent[row] : input.Dia[row]) = std::string(text);
        else
            *fields[field - 2 * MaxSieveRows] = std::string(text);
        ++field;
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return input;
}

void FuzzCalculation(const std::uint8_t* data, std::size_t size) {
    const CalcInput input = CalcInputFromBytes(data, size);
    CalcState state;
    SetMethodNames(state);
    CaptionCheckingWindow window;
    const std::optional<CalcError> error = RunCalculation(state, input, &window);
    if (error) {
        if (!KnownFailure(*error, state, input))
            Broken("a failure with an unknown message or a wrong focus field");
        return;
    }
    CheckSuccess(state);
}

} // namespace Kolvaro::Fuzz
