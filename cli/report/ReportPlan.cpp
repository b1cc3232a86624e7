#include "cli/report/ReportPlan.h"

#include <algorithm>
#include <utility>

#include "cli/report/OutputNames.h"
#include "report/PrintReport.h"

namespace Kolvaro {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// 1..10, else nothing.
std::optional<int> ReadMethodNumber(const std::string& token) {
    if (token.empty() || token.size() > 2 ||
        token.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(token);
    if (number < 1 || number > MethodCount)
        return std::nullopt;
    return number;
}

} // namespace

MethodChoice ParseMethodList(const std::string& list, bool umaAvailable) {
    MethodChoice choice;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string token = Trimmed(list.substr(start, comma - start));
        start = comma + 1;
        if (token.empty())
            continue;
        if (token == "all") {
            for (int i = 1; i <= MethodCount; ++i)
                choice.PrintChk[static_cast<std::size_t>(i)] = i != Uma || umaAvailable;
            continue;
        }
        const std::optional<int> number = ReadMethodNumber(token);
        if (!number) {
            choice.Error = "--methods: \"" + token + "\" is not a method number 1..10 or all";
            return choice;
        }
        if (*number == Uma && !umaAvailable) {
            choice.Error = "--methods: Uma (9) can be printed only with --uma-factor";
            return choice;
        }
        choice.PrintChk[static_cast<std::size_t>(*number)] = true;
    }
    ReportInput ticked;
    ticked.PrintChk = choice.PrintChk;
    if (!AnyPrintChecked(ticked))
        choice.Error = NoMethodsText;
    return choice;
}

ReportPaths PlanReportPaths(const std::string& path, const std::vector<std::string>& files) {
    return PlanReportPaths(path, files, OutputStems(files));
}

ReportPaths PlanReportPaths(const std::string& path, const std::vector<std::string>& files,
                            const std::vector<std::string>& stems) {
    OutputPaths planned = PlanOutputPaths("--report", path, files, stems, "pdf");
    return {.Pdf = std::move(planned.Files), .Error = std::move(planned.Error)};
}

Sample WithReportTexts(Sample sample, const ReportOptions& options) {
    sample.Company = options.Company.value_or(sample.Company);
    sample.Address = options.Address.value_or(sample.Address);
    sample.SampleID = options.SampleID.value_or(sample.SampleID);
    sample.SampleInterval = options.SampleInterval.value_or(sample.SampleInterval);
    sample.SampleDate = options.SampleDate.value_or(sample.SampleDate);
    return sample;
}

SampleReport MakeSampleReport(const ReportOptions& options, const SampleOutcome& sample) {
    const MethodChoice methods = ParseMethodList(options.Methods, sample.Findings.UmaAvailable);
    if (!methods.Error.empty())
        return {.Input = {}, .Error = methods.Error};
    return {.Input = MakeReportInput(WithReportTexts(sample.Sample, options), sample,
                                     methods.PrintChk, !options.NoLogo),
            .Error = {}};
}

ReportInput MakeSummaryInput(const ReportOptions& options, const SampleOutcome& sample) {
    ReportInput input =
        MakeReportInput(WithReportTexts(sample.Sample, options), sample, {}, !options.NoLogo);
    input.MeanOver = options.MeanOver;
    input.SummaryUnit = options.SummaryUnit;
    input.MassesNote = sample.MassesNote;
    return input;
}

} // namespace Kolvaro
