// CSV: file, d10, d60, uniformity, porosity and the ten K values of each sample, and its
// message in the error column when it failed; after them the ten range verdicts and the
// geometric mean of K over the methods within range (empty when none is).

#include <ostream>

#include "calc/MethodData.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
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
        Out << ",error";
        for (const MethodTexts& method : MethodData) {
            Out << ",verdict_" << method.Name;
        }
        Out << ",K_geometric_mean\n";
    }

    void Write(const SampleOutcome& outcome) override {
        Out << CsvField(PrintableName(outcome.File));
        if (outcome.Error) {
            Out << std::string(4 + MethodCount, ',') << ',' << CsvField(outcome.Error->Message)
                << std::string(MethodCount + 1, ',') << '\n';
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
        Out << ',';
        WriteVerdicts(outcome);
        Out << '\n';
    }

private:
    void WriteVerdicts(const SampleOutcome& outcome) {
        for (const RangeVerdict& verdict : outcome.Findings.Verdicts) {
            Out << ',' << RangeOutcomeKey(verdict.Outcome);
        }
        const RangeSummary summary = SummarizeWithinRange(outcome.State, outcome.Findings);
        Out << ',';
        if (summary.Counted > 0) {
            Out << RoundTripNumber(summary.GeometricMean);
        }
    }

    std::ostream& Out;
};

} // namespace

std::unique_ptr<OutputWriter> MakeCsvWriter(std::ostream& out) {
    return std::make_unique<CsvWriter>(out);
}

} // namespace Kolvaro
