// CSV: file, d10, d60, uniformity, porosity and the ten K values of each sample; a failed
// sample leaves the values empty and puts its message in the error column. After it come the
// water's temperature (empty for the fixed water) and viscosity, then the ten range verdicts
// and the geometric mean of K over the methods within range (empty when none is), then the
// main values of the soil's description, then the further methods' K values.

#include <ostream>

#include "calc/ConductivityText.h"
#include "calc/FurtherMethodData.h"
#include "calc/FurtherMethods.h"
#include "calc/MethodData.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "cli/OutputWriter.h"
#include "cli/PrintableText.h"
#include "describe/SoilDescription.h"

namespace Kolvaro {
namespace {

// A field quoted when it holds a separator, a quote or a line break (RFC 4180).
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// The description's columns, after the error column.
constexpr const char* DescriptionHeader =
    ",d50,Cc,uscs,iso_name,mean_phi,sorting_phi,sorting_class";
constexpr std::size_t DescriptionColumnCount = 7;

std::string Number(const std::optional<double>& value) {
    return value ? RoundTripNumber(WithoutNegativeZero(*value)) : std::string();
}

std::string DescriptionColumns(const CalcState& state) {
    const std::optional<SoilDescription> description = DescribeSoil(state.Curve);
    if (!description)
        return std::string(DescriptionColumnCount, ',');
    const std::optional<FolkWardStatistics>& folkWard = description->FolkWard;
    std::string columns = "," + Number(description->Gradation.D50.Value);
    columns += "," + Number(description->Gradation.Cc);
    columns += "," + CsvField(description->Uscs.SymbolText());
    columns += "," + CsvField(description->Iso.Text());
    columns += "," + (folkWard ? Number(folkWard->MeanPhi) : std::string());
    columns += "," + (folkWard ? Number(folkWard->SortingPhi) : std::string());
    columns += "," + (folkWard ? CsvField(folkWard->SortingClass) : std::string());
    return columns;
}

// The further methods' columns, last: "K_" and the method's name (and the unit, as for the
// ten); a method that cannot apply to the sample leaves its field empty.
std::string FurtherHeader(const std::string& unitName) {
    std::string header;
    for (const FurtherMethodRecord& method : FurtherMethodData)
        header += "," + CsvField("K_" + std::string(method.Name) + unitName);
    return header;
}

std::string FurtherFields(const SampleOutcome& outcome, ConductivityUnit unit) {
    if (outcome.Error)
        return std::string(FurtherMethodCount, ',');
    std::string fields;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(outcome.State)) {
        fields += ',';
        if (result.K)
            fields += ConductivityText(
                unit, *result.K, [](double k) { return RoundTripNumber(WithoutNegativeZero(k)); });
    }
    return fields;
}

class CsvWriter final : public OutputWriter {
public:
    CsvWriter(std::ostream& out, ConductivityUnit unit, MeanSet meanOver)
        : Out(out), Unit(unit), MeanOver(meanOver) {
        const std::string unitName = Unit == ConductivityUnit::CentimetresPerSecond
                                         ? std::string()
                                         : " (" + std::string(ConductivityUnitName(Unit)) + ")";
        Out << "file,d10,d60,uniformity,porosity";
        for (const MethodTexts& method : MethodData) {
            Out << ",K_" << CsvField(std::string(method.Name) + unitName);
        }
        Out << ",error,temperature,viscosity";
        for (const MethodTexts& method : MethodData) {
            Out << ",verdict_" << method.Name;
        }
        Out << ",K_geometric_mean" << DescriptionHeader << FurtherHeader(unitName) << '\n';
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvField(PrintableName(outcome.File));
        if (outcome.Error) {
            Out << std::string(4 + MethodCount, ',') << ',' << CsvField(outcome.Error->Message)
                << ",," << std::string(MethodCount + 1, ',')
                << std::string(DescriptionColumnCount, ',') << FurtherFields(outcome, Unit) << '\n';
            return;
        }
        const CalcState& state = outcome.State;
        for (const double value :
             {state.D10, state.D60, state.UniformityRatio, state.PorosityUsed}) {
            Out << ',' << RoundTripNumber(WithoutNegativeZero(value));
        }
        for (int number = 1; number <= MethodCount; ++number) {
            Out << ',' << ConductivityText(Unit, state.Methods.Method(number).K, [](double k) {
                return RoundTripNumber(WithoutNegativeZero(k));
            });
        }
        const Water& water = outcome.Findings.Water;
        Out << ",," << (water.Temperature() ? RoundTripNumber(*water.Temperature()) : "") << ','
            << RoundTripNumber(water.Viscosity());
        WriteVerdicts(outcome);
        Out << DescriptionColumns(state) << FurtherFields(outcome, Unit) << '\n';
    }

private:
    void WriteVerdicts(const SampleOutcome& outcome) {
        for (const RangeVerdict& verdict : outcome.Findings.Verdicts) {
            Out << ',' << RangeOutcomeKey(verdict.Outcome);
        }
        const RangeSummary summary =
            SummarizeWithinRange(outcome.State, outcome.Findings, MeanOver);
        Out << ',';
        if (summary.Counted > 0) {
            Out << RoundTripNumber(summary.GeometricMean);
        }
    }

    std::ostream& Out;
    ConductivityUnit Unit;
    MeanSet MeanOver;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out, ConductivityUnit unit,
                                            MeanSet meanOver) {
    return std::make_unique<CsvWriter>(out, unit, meanOver);
}

} // namespace Kolvaro
