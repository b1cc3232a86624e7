#include "cli/OutputWriter.h"

#include <array>
#include <charconv>

namespace Kolvaro {

std::unique_ptr<OutputWriter> MakeOutputWriter(OutputFormat format, std::ostream& out,
                                               ConductivityUnit unit, MeanSet meanOver) {
    switch (format) {
    case OutputFormat::Json:
        return MakeJsonWriter(out, meanOver);
    case OutputFormat::Csv:
        return MakeCsvWriter(out, unit, meanOver);
    case OutputFormat::Text:
        break;
    }
    return MakeTextWriter(out, unit);
}

std::string RoundTripNumber(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace Kolvaro
