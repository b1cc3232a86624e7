#include "ui/viewmenu/AllMethodsTable.h"

#include <algorithm>
#include <utility>

#include "calc/ConductivityText.h"
#include "calc/FurtherMethods.h"
#include "calc/NumberText.h"
#include "calc/RangeVerdict.h"

namespace Kolvaro {

namespace {

// The sources of docs/references.md, shortened to author and year.
constexpr std::array<std::string_view, MethodCount> TenReferences{
    "Hazen (1892)",      "Slichter (1899)",
    "Terzaghi (1925)",   "Beyer (1964)",
    "Sauerbrei (1932)",  "Krüger (1919)",
    "Kozeny (1927)",     "Zunker (1930)",
    "Uma et al. (1989)", "USBR, after Bialas (1966)"};

constexpr std::array<std::pair<std::string_view, std::string_view>, FurtherMethodCount>
    FurtherReferences{{{"Hazen1892", "Hazen (1892)"},
                       {"VukovicSoro1992", "Vukovic & Soro (1992)"},
                       {"Carrier2003", "Carrier (2003)"},
                       {"Zamarin1928", "Zamarin (1928)"},
                       {"Barr2001", "Barr (2001)"},
                       {"AlyamaniSen1993", "Alyamani & Sen (1993)"},
                       {"Chapuis2004", "Chapuis (2004)"},
                       {"NavfacDm7", "NAVFAC DM7 (1982), after Chapuis (2004)"},
                       {"KrumbeinMonk1942", "Krumbein & Monk (1942)"},
                       {"Shepherd1989", "Shepherd (1989)"}}};

void SetK(AllMethodsRow& row, std::optional<double> k, ConductivityUnit unit, char separator) {
    row.K = k;
    row.Cells[static_cast<std::size_t>(AllMethodsColumn::K)] =
        k ? FormatScientific(*k, separator) : "N/A";
    row.Cells[static_cast<std::size_t>(AllMethodsColumn::KDay)] =
        k ? FormatConductivity(unit, *k, separator) : "N/A";
}

void SetDe(AllMethodsRow& row, std::optional<double> de, std::string_view symbol, char separator) {
    row.De = de;
    std::string text = de ? FormatDecimals(*de, 4, separator) : "";
    if (de && !symbol.empty())
        text += " (" + std::string(symbol) + ")";
    row.Cells[static_cast<std::size_t>(AllMethodsColumn::De)] = text;
}

std::string& Cell(AllMethodsRow& row, AllMethodsColumn column) {
    return row.Cells[static_cast<std::size_t>(column)];
}

// The number a column sorts by, if it sorts by one.
std::optional<double> SortNumber(const AllMethodsRow& row, AllMethodsColumn column) {
    if (column == AllMethodsColumn::K || column == AllMethodsColumn::KDay)
        return row.K;
    return row.De;
}

} // namespace

std::array<std::string, AllMethodsColumnCount> AllMethodsHeaders(ConductivityUnit secondUnit) {
    return {"No.",      "Method",
            "K (cm/s)", "K (" + std::string(ConductivityUnitName(secondUnit)) + ")",
            "de (mm)",  "Verdict",
            "Reason",   "Reference"};
}

std::string_view TenMethodReference(int number) {
    return TenReferences.at(static_cast<std::size_t>(number - 1));
}

std::string_view FurtherMethodReference(std::string_view citationKey) {
    for (const auto& [key, text] : FurtherReferences)
        if (key == citationKey)
            return text;
    return citationKey;
}

void AllMethodsTable::Fill(const CalcState& state, const RunFindings& findings, char separator,
                           ConductivityUnit secondUnit) {
    Shown.clear();
    SecondUnit = secondUnit;
    for (int number = 1; number <= MethodCount; ++number) {
        const MethodRecord& method = state.Methods.Method(number);
        const RangeVerdict& verdict = findings.Verdicts[static_cast<std::size_t>(number - 1)];
        AllMethodsRow row;
        row.Order = number - 1;
        Cell(row, AllMethodsColumn::Number) = std::to_string(number);
        Cell(row, AllMethodsColumn::Method) = method.Name;
        SetK(row, findings.KAvailable(number) ? std::optional<double>(method.K) : std::nullopt,
             secondUnit, separator);
        SetDe(row, verdict.Diameter, "", separator);
        Cell(row, AllMethodsColumn::Verdict) = RangeOutcomeWord(verdict.Outcome);
        Cell(row, AllMethodsColumn::Reason) =
            verdict.Outcome == RangeOutcome::Descriptive && verdict.Reason.empty()
                ? "the range names soil types, not numbers"
                : verdict.Reason;
        Cell(row, AllMethodsColumn::Reference) = std::string(TenMethodReference(number));
        Shown.push_back(std::move(row));
    }
    int index = 0;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(state)) {
        AllMethodsRow row;
        row.Order = MethodCount + index;
        ++index;
        Cell(row, AllMethodsColumn::Number) = "F" + std::to_string(index);
        Cell(row, AllMethodsColumn::Method) = std::string(result.Name);
        SetK(row, result.K, secondUnit, separator);
        const FurtherValue* de = result.Diameters.empty() ? nullptr : &result.Diameters.front();
        SetDe(row, de ? std::optional<double>(de->Value) : std::nullopt,
              de ? de->Symbol : std::string_view(), separator);
        Cell(row, AllMethodsColumn::Verdict) = FurtherRangeKindWord(result.Verdict.Kind);
        Cell(row, AllMethodsColumn::Reason) =
            result.K ? result.Verdict.Reason : "no value: " + result.Refusal;
        Cell(row, AllMethodsColumn::Reference) =
            std::string(FurtherMethodReference(result.CitationKey));
        Shown.push_back(std::move(row));
    }
}

void AllMethodsTable::SortBy(AllMethodsColumn column, bool ascending) {
    std::sort(Shown.begin(), Shown.end(),
              [](const AllMethodsRow& a, const AllMethodsRow& b) { return a.Order < b.Order; });
    const bool numeric = column == AllMethodsColumn::K || column == AllMethodsColumn::KDay ||
                         column == AllMethodsColumn::De;
    std::stable_sort(Shown.begin(), Shown.end(),
                     [column, ascending, numeric](const AllMethodsRow& a, const AllMethodsRow& b) {
                         if (column == AllMethodsColumn::Number)
                             return ascending ? a.Order < b.Order : a.Order > b.Order;
                         if (numeric) {
                             const std::optional<double> x = SortNumber(a, column);
                             const std::optional<double> y = SortNumber(b, column);
                             if (!x || !y)
                                 return x.has_value() && !y.has_value();
                             return ascending ? *x < *y : *x > *y;
                         }
                         const std::string& x = a.Cells[static_cast<std::size_t>(column)];
                         const std::string& y = b.Cells[static_cast<std::size_t>(column)];
                         return ascending ? x < y : x > y;
                     });
}

std::string AllMethodsTable::TabSeparated() const {
    std::string text;
    auto addLine = [&text](const auto& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += i > 0 ? "\t" : "";
            // A cell never holds a tab or a line break; should one come, it is a space.
            for (const char c : std::string(cells[i]))
                text += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        text += '\n';
    };
    addLine(Headers());
    for (const AllMethodsRow& row : Shown)
        addLine(row.Cells);
    return text;
}

} // namespace Kolvaro
