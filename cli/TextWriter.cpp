// The text form: the results panel's captions and number forms, one block per sample.

#include <ostream>
#include <string>

#include "calc/NumberText.h"
#include "cli/OutputWriter.h"
#include "cli/PrintableText.h"

namespace Kolvaro {
namespace {

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

class TextWriter final : public OutputWriter {
public:
    explicit TextWriter(std::ostream& out) : Out(out) {}

    void Write(const SampleOutcome& outcome) override {
        if (Written > 0) {
            Out << '\n';
        }
        ++Written;
        Out << "File: " << PrintableName(outcome.File) << '\n';
        WriteNote(outcome);
        if (outcome.Error) {
            Out << "Error: " << outcome.Error->Message << '\n';
            const std::string field = outcome.Error->Focus.Name();
            if (!field.empty()) {
                Out << "Field: " << field << '\n';
            }
            return;
        }
        WriteResults(outcome);
    }

private:
    // Only a sample read from masses retained has one: its total and the pan's diameter.
    void WriteNote(const SampleOutcome& outcome) {
        if (!outcome.Note.empty())
            Out << "Note: " << PrintableName(outcome.Note) << '\n';
    }

    void WriteResults(const SampleOutcome& outcome) {
        const CalcState& state = outcome.State;
        // Left to right as on the panel: coarsest class first.
        Out << "+3\" " << FormatPercent(state.Plus3) << "   Gravel " << FormatPercent(state.Gravel)
            << "   Sand " << FormatPercent(state.Sand) << "   Silt " << FormatPercent(state.Silt)
            << "   Clay " << FormatPercent(state.Clay) << '\n';
        Out << "Uniformity [n] = " << FormatDecimals(state.UniformityRatio, 3) << '\n';
        Out << "No  Method     K (cm/sec)  de (mm)   Method Applicability\n";
        for (int number = 1; number <= MethodCount; ++number) {
            const MethodRecord& method = state.Methods.Method(number);
            // Uma's K is shown only with its compaction factor, as on the panel.
            const std::string k =
                outcome.Findings.KAvailable(number) ? FormatScientific(method.K) : "N/A";
            Out << PadRight(std::to_string(number), 4) << PadRight(method.Name, 11)
                << PadRight(k, 12) << PadRight(FormatDecimals(method.De, 4), 10)
                << method.Applicability << '\n';
        }
    }

    std::ostream& Out;
    int Written = 0;
};

} // namespace

std::unique_ptr<OutputWriter> MakeTextWriter(std::ostream& out) {
    return std::make_unique<TextWriter>(out);
}

} // namespace Kolvaro
