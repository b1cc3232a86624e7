#include "calc/RangeVerdict.h"

#include <optional>

#include "calc/MethodData.h"
#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

constexpr int MostDecimals = 12;

struct Checked {
    const char* Symbol; // "de" or "U"
    double Value;
    int Decimals; // as the results panel shows the value
};

Checked CheckedValue(const CalcState& state, int method, RangeQuantity quantity) {
    const double value = RangeValue(state, method, quantity);
    if (quantity == RangeQuantity::Uniformity)
        return {"U", value, 3};
    return {"de", value, 4};
}

// The value as shown (in "Scientific" form when far beyond any limit), with decimals added until
// the text lies on the same side of each limit of the bound as the value itself.
std::string ValueText(const Checked& value, const RangeBound& bound) {
    auto sameSide = [&value](std::optional<double> shown, std::optional<double> limit) {
        return !limit || ((*shown < *limit) == (value.Value < *limit) &&
                          (*shown > *limit) == (value.Value > *limit));
    };
    std::string text = FormatReadable(value.Value, value.Decimals);
    for (int decimals = value.Decimals + 1; decimals <= MostDecimals; ++decimals) {
        const std::optional<double> shown = ParseWholeDecimal(text);
        if (shown && sameSide(shown, bound.Lower) && sameSide(shown, bound.Upper))
            break;
        text = FormatDecimals(value.Value, decimals);
    }
    return text;
}

void Append(std::string& list, const std::string& item, const char* separator) {
    if (!list.empty())
        list += separator;
    list += item;
}

RangeVerdict Evaluate(const CalcState& state, int method) {
    RangeVerdict verdict;
    verdict.Diameter = RangeValue(state, method, RangeQuantity::EffectiveDiameter);
    const auto& bounds = MethodData[static_cast<std::size_t>(method - 1)].Bounds;
    if (bounds.empty())
        return verdict;
    std::string failures;
    std::string values;
    for (const RangeBound& bound : bounds) {
        const Checked value = CheckedValue(state, method, bound.Quantity);
        const std::string prefix = std::string(value.Symbol) + " = ";
        bool holds = true;
        if (bound.Lower && !(value.Value > *bound.Lower)) {
            Append(failures,
                   prefix + ValueText(value, bound) + " is not above " + FormatPlain(*bound.Lower),
                   "; ");
            holds = false;
        }
        if (bound.Upper && !(value.Value < *bound.Upper)) {
            Append(failures,
                   prefix + ValueText(value, bound) + " is not below " + FormatPlain(*bound.Upper),
                   "; ");
            holds = false;
        }
        if (holds)
            Append(values, prefix + ValueText(value, bound), ", ");
    }
    verdict.Outcome = failures.empty() ? RangeOutcome::Within : RangeOutcome::Outside;
    verdict.Reason = failures.empty() ? values : failures;
    return verdict;
}

struct OutcomeWords {
    const char* Key;
    const char* Word;
    const char* Lead; // before the reason in Text()
};

OutcomeWords WordsOf(RangeOutcome outcome) {
    switch (outcome) {
    case RangeOutcome::Within:
        return {"within", "within", "Within range: "};
    case RangeOutcome::Outside:
        return {"outside", "outside", "Outside range: "};
    case RangeOutcome::Descriptive:
        break;
    }
    return {"descriptive", "descriptive only",
            "Descriptive only: the range names soil types, not numbers"};
}

} // namespace

std::string RangeVerdict::Text() const {
    return WordsOf(Outcome).Lead + Reason;
}

const char* RangeOutcomeKey(RangeOutcome outcome) {
    return WordsOf(outcome).Key;
}

const char* RangeOutcomeWord(RangeOutcome outcome) {
    return WordsOf(outcome).Word;
}

double RangeValue(const CalcState& state, int method, RangeQuantity quantity) {
    switch (quantity) {
    case RangeQuantity::Uniformity:
        return state.UniformityRatio;
    case RangeQuantity::EffectiveDiameter:
        break;
    }
    return method == Hazen ? state.D10 : state.Methods.Method(method).De;
}

std::array<RangeVerdict, MethodCount> EvaluateMethodRanges(const CalcState& state) {
    std::array<RangeVerdict, MethodCount> verdicts;
    for (int i = 1; i <= MethodCount; ++i)
        verdicts[static_cast<std::size_t>(i - 1)] = Evaluate(state, i);
    return verdicts;
}

} // namespace Kolvaro
