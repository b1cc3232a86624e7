#include "cli/SampleRun.h"

#include <ostream>

#include "calc/CalculationRun.h"
#include "calc/SampleWater.h"
#include "cli/OutputWriter.h"
#include "results/PrintableText.h"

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
    outcome.Note = rows.Note;
    outcome.MassesNote = rows.MassesNote;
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

int ProcessSamples(const std::vector<SampleInput>& inputs, const CliOptions& options,
                   std::ostream& out, std::ostream& err, const SampleHook& afterSample) {
    const std::unique_ptr<OutputWriter> writer =
        MakeOutputWriter(options.Format, out, options.Unit, options.MeanOver);
    bool anyUnreadable = false;
    bool anyReportFailed = false;
    bool anyFailed = false;
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        const SampleInput& input = inputs[index];
        const SampleRows& rows = input.Rows;
        const std::string label = input.Label();
        if (!rows.Error.empty()) {
            WriteErrorLine(err, (label == "-" ? "standard input" : label) + ": " + rows.Error);
            SampleOutcome outcome;
            outcome.File = label;
            outcome.Error = CalcError{rows.Error, {}};
            outcome.Unreadable = true;
            writer->Write(outcome);
            anyUnreadable = true;
            continue;
        }
        const SampleOutcome outcome = RunSample(label, rows, options);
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

int ProcessSamples(const CliOptions& options, std::ostream& out, std::ostream& err,
                   const SampleHook& afterSample) {
    return ProcessSamples(ReadSampleInputs(options), options, out, err, afterSample);
}

} // namespace Kolvaro
