// CSV: file, d10, d60, uniformity, porosity, the ten K values and the error column of each
// sample, then the further methods' K values; a failed sample leaves the values empty and puts
// its message in the error column.

#include <ostream>

#include "calc/FurtherMethodData.h"
#include "calc/FurtherMethods.h"
#include "calc/MethodData.h"
#include "calc/NumberText.h"
#include "cli/OutputWriter.h"
#include "cli/PrintableText.h"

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

// The further methods' columns, after the error column: "K_" and the method's name; a method
// that cannot apply to the sample leaves its field empty.
std::string FurtherHeader() {
    std::string header;
    for (const FurtherMethodRecord& method : FurtherMethodData)
        header += "," + CsvField("K_" + std::string(method.Name));
    return header;
}

std::string FurtherFields(const SampleOutcome& outcome) {
    if (outcome.Error)
        return std::string(FurtherMethodCount, ',');
    std::string fields;
    for (const FurtherMethodResult& result : ComputeFurtherMethods(outcome.State))
        fields += "," + (result.K ? RoundTripNumber(WithoutNegativeZero(*result.K)) : "");
    return fields;
}

class CsvWriter final : public OutputWriter {
public:
    explicit CsvWriter(std::ostream& out) : Out(out) {
        Out << "file,d10,d60,uniformity,porosity";
        for (const MethodTexts& method : MethodData) {
            Out << ",K_" << method.Name;
        }
        Out << ",error" << FurtherHeader() << '\n';
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvField(PrintableName(outcome.File));
        if (outcome.Error) {
            Out << std::string(4 + MethodCount, ',') << ',' << CsvField(outcome.Error->Message)
                << FurtherFields(outcome) << '\n';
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
        Out << ',' << FurtherFields(outcome) << '\n';
    }

private:
    std::ostream& Out;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out) {
    return std::make_unique<CsvWriter>(out);
}

} // namespace Kolvaro
