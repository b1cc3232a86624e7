#include "calc/RangeVerdict.h"

#include <optional>

#include "calc/MethodRange.h"
#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

constexpr int MostDecimals = 12;

struct Checked {
    const char* Symbol; // "de" or "U"
    double Value;
    int Decimals; // as the results panel shows the value
};

Checked ValueOf(const CalcState& state, int method, RangeQuantity quantity) {
    if (quantity == RangeQuantity::Uniformity)
        return {"U", state.UniformityRatio, 3};
    const double de = method == Hazen ? state.D10 : state.Methods.Method(method).De;
    return {"de", de, 4};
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
    const std::vector<RangeBound> bounds =
        ParseMethodRange(state.Methods.Method(method).Applicability);
    RangeVerdict verdict;
    if (bounds.empty())
        return verdict;
    std::string failures;
    std::string values;
    for (const RangeBound& bound : bounds) {
        const Checked value = ValueOf(state, method, bound.Quantity);
        const std::string prefix = std::string(value.Symbol) + " = ";
        bool holds = true;
        if (bound.Lower && !(value.Value > *bound.Lower)) {
            Append(failures, prefix + ValueText(value, bound) + " is not above " + bound.LowerText,
                   "; ");
            holds = false;
        }
        if (bound.Upper && !(value.Value < *bound.Upper)) {
            Append(failures, prefix + ValueText(value, bound) + " is not below " + bound.UpperText,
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

} // namespace

std::string RangeVerdict::Text() const {
    switch (Outcome) {
    case RangeOutcome::Within:
        return "Within range: " + Reason;
    case RangeOutcome::Outside:
        return "Outside range: " + Reason;
    case RangeOutcome::Descriptive:
        break;
    }
    return "Descriptive only: the range names soil types, not numbers";
}

const char* RangeOutcomeKey(RangeOutcome outcome) {
    switch (outcome) {
    case RangeOutcome::Within:
        return "within";
    case RangeOutcome::Outside:
        return "outside";
    case RangeOutcome::Descriptive:
        break;
    }
    return "descriptive";
}

std::array<RangeVerdict, MethodCount> EvaluateMethodRanges(const CalcState& state) {
    std::array<RangeVerdict, MethodCount> verdicts;
    for (int i = 1; i <= MethodCount; ++i)
        verdicts[static_cast<std::size_t>(i - 1)] = Evaluate(state, i);
    return verdicts;
}

} // namespace Kolvaro
