#include "cli/SampleRun.h"

#include <ostream>

#include "calc/CalculationRun.h"
#include "calc/SampleWater.h"
#include "cli/OutputWriter.h"
#include "cli/PrintableText.h"

namespace Kolvaro {

Sample WithOptions(Sample sample, const CliOptions& options) {
    CalcInput& input = sample.Input;
    input.Porosity = options.Porosity.value_or(input.Porosity);
    input.CompactionHazen = options.HazenFactor.value_or(input.CompactionHazen);
    input.CompactionUma = options.UmaFactor.value_or(input.CompactionUma);
    sample.WaterTemperature = options.Temperature.value_or(sample.WaterTemperature);
    return sample;
}

SampleOutcome RunSample(const std::string& file, const SampleRows& rows,
                        const CliOptions& options) {
    SampleOutcome outcome;
    outcome.File = file;
    outcome.Sample = WithOptions(rows, options);
    // A file's temperature that is no temperature fails the sample as a bad porosity does.
    const std::optional<Water> water = SampleWater(outcome.Sample);
    if (!water) {
        outcome.Error = CalcError{SampleWaterProblem(outcome.Sample), {}};
        return outcome;
    }
    static_cast<RunOutcome&>(outcome) = RunCalculation(outcome.Sample.Input, *water);
    return outcome;
}

int ProcessSamples(const CliOptions& options, std::ostream& out, std::ostream& err,
                   const SampleHook& afterSample) {
    const std::unique_ptr<OutputWriter> writer =
        MakeOutputWriter(options.Format, out, options.Unit);
    const std::vector<std::string> stdinOnly{"-"};
    const std::vector<std::string>& files = options.Files.empty() ? stdinOnly : options.Files;
    bool anyUnreadable = false;
    bool anyReportFailed = false;
    bool anyFailed = false;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string& file = files[index];
        const SampleText text = ReadSampleText(file);
        SampleRows rows;
        if (text.Error.empty()) {
            rows = ParseSampleText(text.Text);
        } else {
            rows.Error = text.Error;
        }
        if (!rows.Error.empty()) {
            WriteErrorLine(err, (file == "-" ? "standard input" : file) + ": " + rows.Error);
            SampleOutcome outcome;
            outcome.File = file;
            outcome.Error = CalcError{rows.Error, {}};
            outcome.Unreadable = true;
            writer->Write(outcome);
            anyUnreadable = true;
            continue;
        }
        const SampleOutcome outcome = RunSample(file, rows, options);
        anyFailed = anyFailed || outcome.Error.has_value();
        writer->Write(outcome);
        if (afterSample && !afterSample(index, outcome))
            anyReportFailed = true;
    }
    out.flush();
    if (anyUnreadable || anyReportFailed) {
        return ExitCode::UsageOrRead;
    }
    return anyFailed ? ExitCode::CalculationFailed : ExitCode::Ok;
}

} // namespace Kolvaro
