#include "results/ResultsTable.h"

#include <charconv>
#include <cmath>

#include "calc/ConductivityText.h"
#include "calc/FurtherMethodData.h"
#include "calc/FurtherMethods.h"
#include "calc/MethodData.h"
#include "calc/NumberText.h"
#include "describe/SoilDescription.h"
#include "results/PrintableText.h"
#include "results/RoundTripNumber.h"

namespace Kolvaro {
namespace {

// A number's text, with the value it reads back as unless it is beyond a double (a K whose
// text states an exponent past the largest double stays a text).
ResultCell NumberCell(std::string text) {
    ResultCell cell{std::move(text), std::nullopt};
    double value = 0.0;
    const char* end = cell.Text.data() + cell.Text.size();
    const auto [ptr, error] = std::from_chars(cell.Text.data(), end, value);
    if (!cell.Text.empty() && error == std::errc() && ptr == end && std::isfinite(value))
        cell.Number = value;
    return cell;
}

ResultCell Number(double value) {
    return NumberCell(RoundTripNumber(WithoutNegativeZero(value)));
}

ResultCell Number(const std::optional<double>& value) {
    return value ? Number(*value) : ResultCell{};
}

ResultCell Conductivity(ConductivityUnit unit, double k) {
    return NumberCell(ConductivityText(
        unit, k, [](double v) { return RoundTripNumber(WithoutNegativeZero(v)); }));
}

ResultCell Text(std::string text) {
    return ResultCell{std::move(text), std::nullopt};
}

// The description's columns, after the verdicts' mean.
constexpr const char* DescriptionColumns[] = {"d50",      "Cc",          "uscs",         "iso_name",
                                              "mean_phi", "sorting_phi", "sorting_class"};
constexpr std::size_t DescriptionColumnCount = std::size(DescriptionColumns);

void AddDescription(ResultRow& row, const CalcState& state) {
    const std::optional<SoilDescription> description = DescribeSoil(state.Curve);
    if (!description) {
        row.resize(row.size() + DescriptionColumnCount);
        return;
    }
    const std::optional<FolkWardStatistics>& folkWard = description->FolkWard;
    row.push_back(Number(description->Gradation.D50.Value));
    row.push_back(Number(description->Gradation.Cc));
    row.push_back(Text(description->Uscs.SymbolText()));
    row.push_back(Text(description->Iso.Text()));
    row.push_back(folkWard ? Number(folkWard->MeanPhi) : ResultCell{});
    row.push_back(folkWard ? Number(folkWard->SortingPhi) : ResultCell{});
    row.push_back(folkWard ? Text(folkWard->SortingClass) : ResultCell{});
}

// The further methods' columns, last; a method that cannot apply to the sample leaves its
// field empty.
void AddFurther(ResultRow& row, const RunOutcome& outcome, ConductivityUnit unit) {
    if (outcome.Error) {
        row.resize(row.size() + FurtherMethodCount);
        return;
    }
    for (const FurtherMethodResult& result : ComputeFurtherMethods(outcome.State))
        row.push_back(result.K ? Conductivity(unit, *result.K) : ResultCell{});
}

} // namespace

std::vector<std::string> ResultsHeader(ConductivityUnit unit) {
    const std::string unitName = unit == ConductivityUnit::CentimetresPerSecond
                                     ? std::string()
                                     : " (" + std::string(ConductivityUnitName(unit)) + ")";
    std::vector<std::string> header{"file", "d10", "d60", "uniformity", "porosity"};
    for (const MethodTexts& method : MethodData)
        header.push_back("K_" + std::string(method.Name) + unitName);
    header.insert(header.end(), {"error", "temperature", "viscosity"});
    for (const MethodTexts& method : MethodData)
        header.push_back("verdict_" + std::string(method.Name));
    header.push_back("K_geometric_mean");
    header.insert(header.end(), std::begin(DescriptionColumns), std::end(DescriptionColumns));
    for (const FurtherMethodRecord& method : FurtherMethodData)
        header.push_back("K_" + std::string(method.Name) + unitName);
    return header;
}

ResultRow ResultsRow(const std::string& label, const RunOutcome& outcome, ConductivityUnit unit,
                     MeanSet meanOver) {
    ResultRow row{Text(PrintableName(label))};
    if (outcome.Error) {
        row.resize(row.size() + 4 + MethodCount);
        row.push_back(Text(outcome.Error->Message));
        row.resize(row.size() + 2 + MethodCount + 1 + DescriptionColumnCount);
        AddFurther(row, outcome, unit);
        return row;
    }
    const CalcState& state = outcome.State;
    for (const double value : {state.D10, state.D60, state.UniformityRatio, state.PorosityUsed})
        row.push_back(Number(value));
    for (int number = 1; number <= MethodCount; ++number)
        row.push_back(Conductivity(unit, state.Methods.Method(number).K));
    row.push_back(ResultCell{});
    const Water& water = outcome.Findings.Water;
    row.push_back(water.Temperature() ? NumberCell(RoundTripNumber(*water.Temperature()))
                                      : ResultCell{});
    row.push_back(NumberCell(RoundTripNumber(water.Viscosity())));
    for (const RangeVerdict& verdict : outcome.Findings.Verdicts)
        row.push_back(Text(RangeOutcomeKey(verdict.Outcome)));
    const RangeSummary summary = SummarizeWithinRange(state, outcome.Findings, meanOver);
    row.push_back(summary.Counted > 0 ? NumberCell(RoundTripNumber(summary.GeometricMean))
                                      : ResultCell{});
    AddDescription(row, state);
    AddFurther(row, outcome, unit);
    return row;
}

} // namespace Kolvaro
