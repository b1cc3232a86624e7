#include "cli/SampleInputs.h"

#include <cctype>

#include "import/Ags4Samples.h"
#include "import/ImportedSamples.h"

namespace Kolvaro {

namespace {

std::string LowerExtension(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = file.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

SampleInput Unreadable(const std::string& file, const std::string& error) {
    SampleInput input;
    input.File = file;
    input.Rows.Error = error;
    return input;
}

std::vector<SampleInput> ReadAgs4Inputs(const std::string& file) {
    const SampleText text = ReadSampleText(file, MaxLabFileBytes);
    if (!text.Error.empty())
        return {Unreadable(file, text.Error)};
    return ImportedInputs(file, ReadAgs4Samples(text.Text));
}

} // namespace

InputKind InputKindOf(const std::string& file) {
    const std::string extension = LowerExtension(file);
    if (extension == "xlsx" || extension == "ods")
        return InputKind::Spreadsheet;
    if (extension == "ags")
        return InputKind::Ags4;
    return InputKind::SampleFile;
}

std::vector<SampleInput> ImportedInputs(const std::string& file, const ImportedSamples& samples) {
    if (!samples.Error.empty())
        return {Unreadable(file, samples.Error)};
    if (samples.Samples.empty())
        return {Unreadable(file, "the file holds no sample")};
    std::vector<SampleInput> inputs;
    for (const ImportedSample& sample : samples.Samples) {
        SampleInput input;
        input.File = file;
        input.Sample = sample.Name;
        input.Rows = ToSampleRows(sample);
        inputs.push_back(std::move(input));
    }
    return inputs;
}

std::vector<SampleInput> ReadSampleInputs(const CliOptions& options) {
    const std::vector<std::string> stdinOnly{"-"};
    const std::vector<std::string>& files = options.Files.empty() ? stdinOnly : options.Files;
    std::vector<SampleInput> inputs;
    for (const std::string& file : files) {
        std::vector<SampleInput> samples;
        switch (InputKindOf(file)) {
        case InputKind::Spreadsheet:
            samples = ReadSpreadsheetInputs(file, options.Sheet, options.PanDiameter);
            break;
        case InputKind::Ags4:
            samples = ReadAgs4Inputs(file);
            break;
        case InputKind::SampleFile: {
            const SampleText text = ReadSampleText(file);
            SampleInput input;
            input.File = file;
            if (text.Error.empty())
                input.Rows = ParseSampleText(text.Text, options.PanDiameter);
            else
                input.Rows.Error = text.Error;
            samples.push_back(std::move(input));
            break;
        }
        }
        for (SampleInput& sample : samples)
            inputs.push_back(std::move(sample));
    }
    return inputs;
}

} // namespace Kolvaro
