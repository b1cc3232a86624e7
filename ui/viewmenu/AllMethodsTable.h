#pragma once
// The view-model of View > All Methods: the ten methods of the form, then the further methods
// from the literature, one row each with K in the summary's units (cm/s and a second unit, m/d
// unless chosen otherwise), the diameter
// the method uses, its range verdict and reason, and its source; sortable by any column, and
// copied as tab-separated text.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcState.h"
#include "calc/ConductivityUnits.h"
#include "calc/RunOutcome.h"

namespace Kolvaro {

enum class AllMethodsColumn { Number, Method, K, KDay, De, Verdict, Reason, Reference };
inline constexpr int AllMethodsColumnCount = 8;

// "No.", "Method", "K (cm/s)", "K (m/d)" (or the second unit given), "de (mm)", "Verdict",
// "Reason", "Reference".
std::array<std::string, AllMethodsColumnCount>
AllMethodsHeaders(ConductivityUnit secondUnit = ConductivityUnit::MetresPerDay);

struct AllMethodsRow {
    int Order = 0; // 0..9 the ten in method order, 10..19 the further ones
    std::array<std::string, AllMethodsColumnCount> Cells;
    std::optional<double> K;  // cm/s; nothing for "N/A"
    std::optional<double> De; // mm
};

class AllMethodsTable {
public:
    // Fills the rows from a successful run and what it found; the order goes back to the
    // methods' own. Numbers use separator as their decimal point; the second K column is in
    // secondUnit.
    void Fill(const CalcState& state, const RunFindings& findings, char separator = '.',
              ConductivityUnit secondUnit = ConductivityUnit::MetresPerDay);

    // The column headers, with the second unit of the last Fill.
    std::array<std::string, AllMethodsColumnCount> Headers() const {
        return AllMethodsHeaders(SecondUnit);
    }

    // Sorts the rows by the column, ties in the methods' own order; a row without a number
    // (K "N/A", no de) comes last either way.
    void SortBy(AllMethodsColumn column, bool ascending);

    const std::vector<AllMethodsRow>& Rows() const { return Shown; }

    // The header and the rows in their shown order, cells separated by tabs, each line ended
    // by a line feed.
    std::string TabSeparated() const;

private:
    std::vector<AllMethodsRow> Shown;
    ConductivityUnit SecondUnit = ConductivityUnit::MetresPerDay;
};

// The short source of one of the ten ("Hazen (1892)"), by method number 1..10.
std::string_view TenMethodReference(int number);
// The short source of a further method by its citation key ("Barr (2001)"); the key itself
// when it has none.
std::string_view FurtherMethodReference(std::string_view citationKey);

} // namespace Kolvaro
