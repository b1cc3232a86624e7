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

// The value put at the end of text with decimals added until the text lies on the same side of
// each limit as the value itself (0.09999 must not read as 0.1000 against a limit of 0.1).
void AppendValueText(std::string& text, double value, const FurtherBound& bound) {
    auto sameSide = [value](double shown, std::optional<double> limit) {
        return !limit ||
               ((shown < *limit) == (value < *limit) && (shown > *limit) == (value > *limit));
    };
    const std::size_t start = text.size();
    AppendReadable(text, value, ShownDecimals(bound.Quantity));
    for (int decimals = ShownDecimals(bound.Quantity) + 1; decimals <= MostDecimals; ++decimals) {
        const std::optional<double> shown = ParseWholeDecimal(std::string_view(text).substr(start));
        if (shown && sameSide(*shown, bound.Lower) && sameSide(*shown, bound.Upper))
            break;
        text.resize(start);
        AppendDecimals(text, value, decimals);
    }
}

// How one clause of the range stands against the run's values.
enum class ClauseStanding {
    Unread,   // the value is missing
    Holds,    // the value lies within the limits
    Below,    // under the lower limit
    NotAbove, // at an exclusive lower limit
    Above,    // over the upper limit
    NotBelow, // at an exclusive upper limit
};

ClauseStanding StandingOf(const std::optional<double>& value, const FurtherBound& bound) {
    if (!value)
        return ClauseStanding::Unread;
    if (bound.Lower) {
        if (*value < *bound.Lower)
            return ClauseStanding::Below;
        if (*value == *bound.Lower && !bound.Inclusive)
            return ClauseStanding::NotAbove;
    }
    if (bound.Upper) {
        if (*value > *bound.Upper)
            return ClauseStanding::Above;
        if (*value == *bound.Upper && !bound.Inclusive)
            return ClauseStanding::NotBelow;
    }
    return ClauseStanding::Holds;
}

bool Fails(ClauseStanding standing) {
    return standing != ClauseStanding::Unread && standing != ClauseStanding::Holds;
}

// "d10 = 0.1261 mm", the value as the reason shows it.
void AppendShown(std::string& text, double value, const FurtherBound& bound) {
    text += FurtherQuantitySymbol(bound.Quantity);
    text += " = ";
    AppendValueText(text, value, bound);
    text += UnitSuffix(bound.Quantity);
}

// "d10 = 0.05 mm is below 0.1 mm".
void AppendFailure(std::string& text, double value, const FurtherBound& bound,
                   ClauseStanding standing) {
    AppendShown(text, value, bound);
    text += " is ";
    switch (standing) {
    case ClauseStanding::Below:
        text += "below ";
        text += bound.LowerText;
        break;
    case ClauseStanding::NotAbove:
        text += "not above ";
        text += bound.LowerText;
        break;
    case ClauseStanding::Above:
        text += "above ";
        text += bound.UpperText;
        break;
    default:
        text += "not below ";
        text += bound.UpperText;
        break;
    }
    text += UnitSuffix(bound.Quantity);
}

// The clauses left unchecked, ", "-joined: each value not read, then the soil clause.
void AppendUnchecked(std::string& text, const FurtherMethodRecord& record,
                     const FurtherRangeValues& values) {
    bool first = true;
    for (const FurtherBound& bound : record.Bounds) {
        if (ValueOf(values, bound.Quantity))
            continue;
        if (!first)
            text += ", ";
        first = false;
        text += FurtherQuantitySymbol(bound.Quantity);
        text += " (not read from the curve)";
    }
    if (!record.SoilClause.empty()) {
        if (!first)
            text += ", ";
        text += record.SoilClause;
    }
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
    // First what each clause comes to, which settles the kind; then the reason, written once,
    // with the texts of only the values it shows.
    FurtherRangeVerdict verdict;
    verdict.Checked.reserve(record.Bounds.size());
    bool anyFailed = false;
    bool anyHeld = false;
    bool anyUnread = false;
    for (const FurtherBound& bound : record.Bounds) {
        const std::optional<double> value = ValueOf(values, bound.Quantity);
        const ClauseStanding standing = StandingOf(value, bound);
        if (value)
            verdict.Checked.push_back({.Quantity = bound.Quantity, .Value = *value});
        anyFailed = anyFailed || Fails(standing);
        anyHeld = anyHeld || standing == ClauseStanding::Holds;
        anyUnread = anyUnread || standing == ClauseStanding::Unread;
    }
    const bool anyUnchecked = anyUnread || !record.SoilClause.empty();

    std::string& reason = verdict.Reason;
    reason.reserve(96);
    if (anyFailed) {
        verdict.Kind = FurtherRangeKind::Outside;
        bool first = true;
        for (const FurtherBound& bound : record.Bounds) {
            const std::optional<double> value = ValueOf(values, bound.Quantity);
            const ClauseStanding standing = StandingOf(value, bound);
            if (!Fails(standing))
                continue;
            if (!first)
                reason += "; ";
            first = false;
            AppendFailure(reason, *value, bound, standing);
        }
        return verdict;
    }
    if (anyHeld) {
        bool first = true;
        for (const FurtherBound& bound : record.Bounds) {
            const std::optional<double> value = ValueOf(values, bound.Quantity);
            if (!value)
                continue;
            if (!first)
                reason += ", ";
            first = false;
            AppendShown(reason, *value, bound);
        }
    }
    if (!anyUnchecked) {
        verdict.Kind = FurtherRangeKind::Within;
        return verdict;
    }
    verdict.Kind = anyHeld || !record.Bounds.empty() ? FurtherRangeKind::PartlyChecked
                                                     : FurtherRangeKind::Descriptive;
    reason += anyHeld ? "; not checked: " : "not checked: ";
    AppendUnchecked(reason, record, values);
    return verdict;
}

} // namespace Kolvaro
