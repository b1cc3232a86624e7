// The text form: the results panel's captions and number forms, one block per sample.

#include <ostream>
#include <string>

#include "calc/NumberText.h"
#include "cli/OutputWriter.h"

namespace Kolvaro {
namespace {

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// The file name with its control characters escaped: \n, \r and \t, other C0 controls and
// DEL as \xHH, the C1 controls and the Unicode line and paragraph separators as \uHHHH. So
// a name never breaks a line or starts one of its own; everything else is kept as it is.
std::string PrintableName(const std::string& name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const auto next = [&](std::size_t ahead) {
            return i + ahead < name.size() ? static_cast<unsigned char>(name[i + ahead]) : 0;
        };
        unsigned codePoint = 0; // a control written in two or three UTF-8 bytes, else 0
        std::size_t length = 1;
        if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            codePoint = next(1);
            length = 2;
        } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            codePoint = 0x2000u + next(2) - 0x80u;
            length = 3;
        }
        if (codePoint != 0) {
            shown += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += Hex[(codePoint >> shift) & 0xFu];
            i += length - 1;
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xFu];
        } else {
            shown += name[i];
        }
    }
    return shown;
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
