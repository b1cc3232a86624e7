// CSV: file, d10, d60, uniformity, porosity and the ten K values of each sample, then its
// error message (empty when it was calculated), then the main values of the soil's
// description; a failed sample leaves every value empty.

#include <ostream>

#include "calc/MethodData.h"
#include "calc/NumberText.h"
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

class CsvWriter final : public OutputWriter {
public:
    explicit CsvWriter(std::ostream& out) : Out(out) {
        Out << "file,d10,d60,uniformity,porosity";
        for (const MethodTexts& method : MethodData) {
            Out << ",K_" << method.Name;
        }
        Out << ",error" << DescriptionHeader << '\n';
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvField(PrintableName(outcome.File));
        if (outcome.Error) {
            Out << std::string(4 + MethodCount, ',') << ',' << CsvField(outcome.Error->Message)
                << std::string(DescriptionColumnCount, ',') << '\n';
            return;
        }
        const CalcState& state = outcome.State;
        for (const double value :
             {state.D10, state.D60, state.UniformityRatio, state.PorosityUsed}) {
            Out << ',' << RoundTripNumber(WithoutNegativeZero(value));
        }
        for (int number = 1; number <= MethodCount; ++number) {
            Out << ',' << RoundTripNumber(WithoutNegativeZero(state.Methods.Method(number).K));
        }
        Out << ',' << DescriptionColumns(state) << '\n';
    }

private:
    std::ostream& Out;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out) {
    return std::make_unique<CsvWriter>(out);
}

} // namespace Kolvaro
