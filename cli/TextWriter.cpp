// The text form: the results panel's captions and number forms, one block per sample.

#include <ostream>
#include <string>

#include "calc/ConductivityText.h"
#include "calc/NumberText.h"
#include "calc/WaterTemperatureText.h"
#include "cli/OutputWriter.h"
#include "results/PrintableText.h"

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
    TextWriter(std::ostream& out, ConductivityUnit unit) : Out(out), Unit(unit) {}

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
        Out << "No  Method     " << KHead() << "de (mm)   Method Applicability\n";
        for (int number = 1; number <= MethodCount; ++number) {
            const MethodRecord& method = state.Methods.Method(number);
            // Uma's K is shown only with its compaction factor, as on the panel.
            const std::string k =
                outcome.Findings.KAvailable(number) ? FormatConductivity(Unit, method.K) : "N/A";
            Out << PadRight(std::to_string(number), 4) << PadRight(method.Name, 11)
                << PadRight(k, 12) << PadRight(FormatDecimals(method.De, 4), 10)
                << method.Applicability << '\n';
        }
        // Only a run for a given temperature names its water.
        if (const std::string water = WaterCaption(outcome.Findings.Water); !water.empty())
            Out << water << '\n';
    }

    // The K column's head, 12 characters wide: the panel's "K (cm/sec)" unless another unit
    // was chosen.
    std::string KHead() const {
        if (Unit == ConductivityUnit::CentimetresPerSecond)
            return "K (cm/sec)  ";
        return PadRight("K (" + std::string(ConductivityUnitName(Unit)) + ")", 12);
    }

    std::ostream& Out;
    ConductivityUnit Unit;
    int Written = 0;
};

} // namespace

std::unique_ptr<OutputWriter> MakeTextWriter(std::ostream& out, ConductivityUnit unit) {
    return std::make_unique<TextWriter>(out, unit);
}

} // namespace Kolvaro
