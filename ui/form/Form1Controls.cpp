#include "ui/form/Form1Controls.h"

#include <algorithm>

namespace Kolvaro::Control {
namespace {

std::string Indexed(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

const char* SingleName(ControlId id) {
    switch (id) {
    case Company:
        return "Company";
    case Address:
        return "Address";
    case SampleID:
        return "SampleID";
    case SampleInterval:
        return "SampleInterval";
    case SampleDate:
        return "SampleDate";
    case Porosity:
        return "Porosity";
    case CompactionHazen:
        return "CompactionHazen";
    case CompactionUma:
        return "CompactionUma";
    case PrintLogo:
        return "PrintLogo";
    case DiaLabel:
        return "DiaLabel";
    case PercentLabel:
        return "PercentLabel";
    case SieveAnalysisLabel:
        return "SieveAnalysisLabel";
    case SampleIDLabel:
        return "SampleIDLabel";
    case Uniformity:
        return "Uniformity";
    case SampleDateLabel:
        return "SampleDateLabel";
    case PorosityLabel:
        return "PorosityLabel";
    case CompanyLabel:
        return "CompanyLabel";
    case AddressLabel:
        return "AddressLabel";
    case Plus3Percent:
        return "Plus3Percent";
    case GravelPercent:
        return "GravelPercent";
    case SiltPercent:
        return "SiltPercent";
    case ClayPercent:
        return "ClayPercent";
    case SandPercent:
        return "SandPercent";
    case Label1:
        return "Label1";
    case PrintLogoCaption:
        return "PrintLogoCaption";
    case CompactionHazenLabel:
        return "CompactionHazenLabel";
    case Label2:
        return "Label2";
    case Label3:
        return "Label3";
    default:
        return nullptr;
    }
}

} // namespace

std::string Name(ControlId id) {
    if (const char* name = SingleName(id))
        return name;
    if (id >= Percent(0) && id <= Dia(20))
        return Indexed((id - Percent(0)) % 2 == 0 ? "Percent" : "Dia", (id - Percent(0)) / 2);
    if (id >= PrintChk(1) && id <= PrintChk(10))
        return Indexed("PrintChk", id - PrintChk(0));
    const auto* results = std::find(ResultsLabels.begin(), ResultsLabels.end(), id);
    if (results != ResultsLabels.end())
        return Indexed("ResultsLabel", static_cast<int>(results - ResultsLabels.begin()));
    if (id >= Method(1) && id <= MethodApp(10)) {
        static constexpr const char* rowLabels[] = {"Method", "HydConduct", "EffGrainDia",
                                                    "MethodApp"};
        return Indexed(rowLabels[(id - Method(1)) % 4], (id - Method(1)) / 4 + 1);
    }
    if (id >= ResultsLine(0) && id <= ResultsLine(7))
        return Indexed("ResultsLine", id - ResultsLine(0));
    if (id >= FirstLine && id < ResultsLine(0)) {
        static constexpr const char* lines[] = {"Line1", "Line9", "Line2", "Line3",
                                                "Line4", "Line5", "Line6", "Line7"};
        return lines[id - FirstLine];
    }
    return "None";
}

} // namespace Kolvaro::Control
