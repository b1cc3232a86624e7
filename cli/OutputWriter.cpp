#include "cli/OutputWriter.h"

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

} // namespace Kolvaro
