// CSV: file, d10, d60, uniformity, porosity and the ten K values of each sample; a failed
// sample leaves the values empty and puts its message in the last column.

#include <ostream>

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

class CsvWriter final : public OutputWriter {
public:
    explicit CsvWriter(std::ostream& out) : Out(out) {
        Out << "file,d10,d60,uniformity,porosity";
        for (const MethodTexts& method : MethodData) {
            Out << ",K_" << method.Name;
        }
        Out << ",error\n";
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvField(PrintableName(outcome.File));
        if (outcome.Error) {
            Out << std::string(4 + MethodCount, ',') << ',' << CsvField(outcome.Error->Message)
                << '\n';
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
        Out << ",\n";
    }

private:
    std::ostream& Out;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out) {
    return std::make_unique<CsvWriter>(out);
}

} // namespace Kolvaro
