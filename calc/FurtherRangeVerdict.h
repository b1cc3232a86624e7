#pragma once
// Whether a sample lies within a further method's stated range: each numeric clause of the
// range data checked against the run's value, the soil-type clause named as unchecked.

#include <optional>
#include <string>
#include <vector>

#include "calc/FurtherMethodData.h"

namespace Kolvaro {

enum class FurtherRangeKind {
    Within,        // every clause is numeric and holds
    Outside,       // at least one numeric clause fails; Reason names each
    PartlyChecked, // the numeric clauses hold, but a clause names soil types or lacks its value
    Descriptive,   // the range names soil types only: nothing to check
};

struct FurtherCheckedValue {
    FurtherQuantity Quantity = FurtherQuantity::D10;
    double Value = 0.0; // d10 in mm; U, e and d10/d5 plain numbers
};

struct FurtherRangeVerdict {
    FurtherRangeKind Kind = FurtherRangeKind::Descriptive;
    // Outside: each failed clause, "d10 = 0.05 mm is below 0.1 mm", joined by "; ". Within:
    // the values checked, "d10 = 0.1261 mm, U = 5.107". PartlyChecked: those values, then
    // "not checked: " and the soil clause or the clause whose value is missing. Descriptive:
    // "not checked: " and the soil clause.
    std::string Reason;
    std::vector<FurtherCheckedValue> Checked; // the values compared, in clause order

    // "Within range: ...", "Outside range: ...", "Partly checked: ...", "Descriptive only: ...".
    std::string Text() const;
};

// "within", "outside", "partly" or "descriptive".
const char* FurtherRangeKindKey(FurtherRangeKind kind);
// "within", "outside", "partly checked" or "descriptive only": the word a table gives.
const char* FurtherRangeKindWord(FurtherRangeKind kind);

// The run's values a range may name; a missing one (d5 outside the curve) leaves its clause
// unchecked.
struct FurtherRangeValues {
    std::optional<double> D10 = {};        // mm
    std::optional<double> Uniformity = {}; // d60 / d10
    std::optional<double> VoidRatio = {};  // n / (1 - n)
    std::optional<double> D10OverD5 = {};
};

FurtherRangeVerdict EvaluateFurtherRange(const FurtherMethodRecord& record,
                                         const FurtherRangeValues& values);

} // namespace Kolvaro
