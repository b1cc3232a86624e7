#include "calc/RangeVerdict.h"

#include <optional>

#include "calc/DrawnCurve.h"
#include "calc/ExtrapolatedDiameter.h"
#include "calc/MethodData.h"
#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

constexpr int MostDecimals = 12;

// A value with the form it is shown in: format(extra) writes it with extra digits beyond those
// the results panel (or the outputs) show.
struct Checked {
    std::string Symbol; // "de", "U", "d50", "fines (< 0.0625 mm)"
    double Value;       // in the unit of the bound's limits
    double Shown;       // the value as the text states it: a percentage for a share
    std::string (*Format)(double value, int extra);
    const char* Unit; // after the number: "", " mm", " %"
};

std::string DeText(double value, int extra) {
    return extra == 0 ? FormatReadable(value, 4) : FormatDecimals(value, 4 + extra);
}

std::string UText(double value, int extra) {
    return extra == 0 ? FormatReadable(value, 3) : FormatDecimals(value, 3 + extra);
}

std::string D50Text(double value, int extra) {
    return FormatSignificant(value, 3 + extra);
}

std::string PercentText(double percent, int extra) {
    return FormatDecimals(percent, extra);
}

Checked CheckedValue(const CalcState& state, int method, RangeQuantity quantity) {
    const double value = RangeValue(state, method, quantity);
    switch (quantity) {
    case RangeQuantity::Uniformity:
        return {"U", value, value, UText, ""};
    case RangeQuantity::MedianDiameter:
        return {"d50", value, value, D50Text, " mm"};
    case RangeQuantity::FinesShare:
        return {"fines (< " + FormatPlain(FinesLimit) + " mm)", value, value * 100.0, PercentText,
                " %"};
    case RangeQuantity::EffectiveDiameter:
        break;
    }
    return {"de", value, value, DeText, ""};
}

// The value as shown, with digits added until the text lies on the same side of each limit
// of the bound as the value itself (a soil-type band includes its lower limit).
std::string ValueText(const Checked& value, const RangeBound& bound) {
    const double scale = value.Value != 0.0 ? value.Shown / value.Value : 1.0;
    const bool lowerIncluded = !bound.SoilType.empty();
    auto sameSide = [&](double shown, std::optional<double> limit, bool included) {
        if (!limit)
            return true;
        const double at = *limit * scale;
        const double real = value.Shown;
        return (included ? (shown >= at) == (real >= at) : (shown > at) == (real > at)) &&
               (shown < at) == (real < at);
    };
    std::string text = value.Format(value.Shown, 0);
    for (int extra = 1; extra <= MostDecimals; ++extra) {
        const std::optional<double> shown = ParseWholeDecimal(text);
        if (shown && sameSide(*shown, bound.Lower, lowerIncluded) &&
            sameSide(*shown, bound.Upper, false))
            break;
        text = value.Format(value.Shown, extra);
    }
    return text + value.Unit;
}

void Append(std::string& list, const std::string& item, const char* separator) {
    if (!list.empty())
        list += separator;
    list += item;
}

// "(0.25–0.5 mm)", "(below 2 mm)", "(below 15 %)".
std::string BandText(const RangeBound& bound, const Checked& value) {
    const double scale = value.Value != 0.0 ? value.Shown / value.Value : 1.0;
    if (bound.Lower && bound.Upper)
        return "(" + FormatPlain(*bound.Lower * scale) + "–" + FormatPlain(*bound.Upper * scale) +
               value.Unit + ")";
    if (bound.Upper)
        return "(below " + FormatPlain(*bound.Upper * scale) + value.Unit + ")";
    return "(from " + FormatPlain(*bound.Lower * scale) + value.Unit + ")";
}

struct ClauseResults {
    std::string Failures; // tested clauses that fail
    std::string Untested; // words that no test could check
    std::string Values;   // the values of the clauses that hold
};

void CheckSoilType(const RangeBound& bound, const Checked& value, ClauseResults& results) {
    const std::string stated = value.Symbol + " = " + ValueText(value, bound);
    const bool belowLower = bound.Lower && !(value.Value >= *bound.Lower);
    const bool aboveUpper = bound.Upper && !(value.Value < *bound.Upper);
    if (belowLower && !bound.UntestedBelow.empty()) {
        Append(results.Untested, std::string(bound.UntestedBelow) + " (" + stated + ")", "; ");
    } else if (belowLower || aboveUpper) {
        const char* verb =
            bound.Quantity == RangeQuantity::FinesShare ? " is too much for " : " is not ";
        Append(results.Failures,
               stated + verb + std::string(bound.SoilType) + " " + BandText(bound, value), "; ");
    } else {
        Append(results.Values, stated, ", ");
    }
}

void CheckNumbers(const RangeBound& bound, const Checked& value, ClauseResults& results) {
    const std::string prefix = value.Symbol + " = ";
    bool holds = true;
    if (bound.Lower && !(value.Value > *bound.Lower)) {
        Append(results.Failures,
               prefix + ValueText(value, bound) + " is not above " + FormatPlain(*bound.Lower),
               "; ");
        holds = false;
    }
    if (bound.Upper && !(value.Value < *bound.Upper)) {
        Append(results.Failures,
               prefix + ValueText(value, bound) + " is not below " + FormatPlain(*bound.Upper),
               "; ");
        holds = false;
    }
    if (holds)
        Append(results.Values, prefix + ValueText(value, bound), ", ");
}

RangeVerdict Evaluate(const CalcState& state, int method) {
    RangeVerdict verdict;
    verdict.Diameter = RangeValue(state, method, RangeQuantity::EffectiveDiameter);
    ClauseResults results;
    for (const RangeBound& bound : MethodData[static_cast<std::size_t>(method - 1)].Bounds) {
        const Checked value = CheckedValue(state, method, bound.Quantity);
        if (bound.SoilType.empty())
            CheckNumbers(bound, value, results);
        else
            CheckSoilType(bound, value, results);
    }
    if (!results.Failures.empty()) {
        verdict.Outcome = RangeOutcome::Outside;
        verdict.Reason = results.Failures;
    } else if (const std::optional<std::string> extrapolation = ExtrapolationOf(state, method)) {
        verdict.Outcome = RangeOutcome::Extrapolated;
        verdict.Reason = *extrapolation;
    } else if (!results.Untested.empty()) {
        verdict.Outcome = RangeOutcome::PartlyChecked;
        verdict.Reason = "not tested: " + results.Untested;
        if (!results.Values.empty())
            verdict.Reason += "; checked: " + results.Values;
    } else {
        verdict.Outcome = RangeOutcome::Within;
        verdict.Reason = results.Values;
    }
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
    case RangeOutcome::PartlyChecked:
        return {"partly checked", "partly checked", "Partly checked: "};
    case RangeOutcome::Extrapolated:
        return {"extrapolated", "extrapolated", "Extrapolated: "};
    case RangeOutcome::Descriptive:
        break;
    }
    return {"descriptive", "descriptive only", "Not checked: no successful calculation"};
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
    case RangeQuantity::MedianDiameter:
        return DiameterOnCurve(state, 0.5);
    case RangeQuantity::FinesShare:
        return FractionFinerOnCurve(state.Curve, FinesLimit);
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
