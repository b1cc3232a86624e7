#include "calc/FurtherRangeVerdict.h"

#include "calc/NumberText.h"

namespace Kolvaro {

namespace {

constexpr int MostDecimals = 12;

std::optional<double> ValueOf(const FurtherRangeValues& values, FurtherQuantity quantity) {
    switch (quantity) {
    case FurtherQuantity::D10:
        return values.D10;
    case FurtherQuantity::Uniformity:
        return values.Uniformity;
    case FurtherQuantity::VoidRatio:
        return values.VoidRatio;
    case FurtherQuantity::D10OverD5:
        break;
    }
    return values.D10OverD5;
}

// Decimals shown first: four for a diameter (as the panel shows de), three for the rest (as the
// panel shows U).
int ShownDecimals(FurtherQuantity quantity) {
    return quantity == FurtherQuantity::D10 ? 4 : 3;
}

const char* UnitSuffix(FurtherQuantity quantity) {
    return quantity == FurtherQuantity::D10 ? " mm" : "";
}

// The value with decimals added until the text lies on the same side of each limit as the
// value itself (0.09999 must not read as 0.1000 against a limit of 0.1).
std::string ValueText(double value, const FurtherBound& bound) {
    auto sameSide = [value](double shown, std::optional<double> limit) {
        return !limit ||
               ((shown < *limit) == (value < *limit) && (shown > *limit) == (value > *limit));
    };
    std::string text = FormatReadable(value, ShownDecimals(bound.Quantity));
    for (int decimals = ShownDecimals(bound.Quantity) + 1; decimals <= MostDecimals; ++decimals) {
        const std::optional<double> shown = ParseWholeDecimal(text);
        if (shown && sameSide(*shown, bound.Lower) && sameSide(*shown, bound.Upper))
            break;
        text = FormatDecimals(value, decimals);
    }
    return text;
}

void Append(std::string& list, const std::string& item, const char* separator) {
    if (!list.empty())
        list += separator;
    list += item;
}

// The failure of one limit, or nothing when it holds.
std::optional<std::string> Failure(double value, const FurtherBound& bound,
                                   const std::string& shown) {
    const std::string unit = UnitSuffix(bound.Quantity);
    const std::string head =
        std::string(FurtherQuantitySymbol(bound.Quantity)) + " = " + shown + unit + " is ";
    if (bound.Lower) {
        if (value < *bound.Lower)
            return head + "below " + std::string(bound.LowerText) + unit;
        if (value == *bound.Lower && !bound.Inclusive)
            return head + "not above " + std::string(bound.LowerText) + unit;
    }
    if (bound.Upper) {
        if (value > *bound.Upper)
            return head + "above " + std::string(bound.UpperText) + unit;
        if (value == *bound.Upper && !bound.Inclusive)
            return head + "not below " + std::string(bound.UpperText) + unit;
    }
    return std::nullopt;
}

} // namespace

std::string FurtherRangeVerdict::Text() const {
    switch (Kind) {
    case FurtherRangeKind::Within:
        return "Within range: " + Reason;
    case FurtherRangeKind::Outside:
        return "Outside range: " + Reason;
    case FurtherRangeKind::PartlyChecked:
        return "Partly checked: " + Reason;
    case FurtherRangeKind::Descriptive:
        break;
    }
    return "Descriptive only: " + Reason;
}

const char* FurtherRangeKindKey(FurtherRangeKind kind) {
    switch (kind) {
    case FurtherRangeKind::Within:
        return "within";
    case FurtherRangeKind::Outside:
        return "outside";
    case FurtherRangeKind::PartlyChecked:
        return "partly";
    case FurtherRangeKind::Descriptive:
        break;
    }
    return "descriptive";
}

const char* FurtherRangeKindWord(FurtherRangeKind kind) {
    switch (kind) {
    case FurtherRangeKind::Within:
        return "within";
    case FurtherRangeKind::Outside:
        return "outside";
    case FurtherRangeKind::PartlyChecked:
        return "partly checked";
    case FurtherRangeKind::Descriptive:
        break;
    }
    return "descriptive only";
}

FurtherRangeVerdict EvaluateFurtherRange(const FurtherMethodRecord& record,
                                         const FurtherRangeValues& values) {
    FurtherRangeVerdict verdict;
    std::string failures;
    std::string held;
    std::string unchecked;
    for (const FurtherBound& bound : record.Bounds) {
        const std::optional<double> value = ValueOf(values, bound.Quantity);
        const std::string symbol(FurtherQuantitySymbol(bound.Quantity));
        if (!value) {
            Append(unchecked, symbol + " (not read from the curve)", ", ");
            continue;
        }
        verdict.Checked.push_back({.Quantity = bound.Quantity, .Value = *value});
        const std::string shown = ValueText(*value, bound);
        if (std::optional<std::string> failed = Failure(*value, bound, shown))
            Append(failures, *failed, "; ");
        else
            Append(held, symbol + " = " + shown + UnitSuffix(bound.Quantity), ", ");
    }
    if (!record.SoilClause.empty())
        Append(unchecked, std::string(record.SoilClause), ", ");

    if (!failures.empty()) {
        verdict.Kind = FurtherRangeKind::Outside;
        verdict.Reason = failures;
    } else if (unchecked.empty()) {
        verdict.Kind = FurtherRangeKind::Within;
        verdict.Reason = held;
    } else if (held.empty()) {
        verdict.Kind =
            record.Bounds.empty() ? FurtherRangeKind::Descriptive : FurtherRangeKind::PartlyChecked;
        verdict.Reason = "not checked: " + unchecked;
    } else {
        verdict.Kind = FurtherRangeKind::PartlyChecked;
        verdict.Reason = held + "; not checked: " + unchecked;
    }
    return verdict;
}

} // namespace Kolvaro
