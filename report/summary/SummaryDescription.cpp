#include "report/summary/SummaryDescription.h"

#include "calc/NumberText.h"
#include "describe/SoilDescription.h"
#include "report/summary/SummaryLayout.h"

namespace Kolvaro {

namespace {

using namespace SummaryLayout;

const std::string Extrapolated = " (extrapolated)";

std::string Mark(bool extrapolated) {
    return extrapolated ? Extrapolated : std::string();
}

std::string UscsText(const UscsGroup& group) {
    if (group.Symbol.empty())
        return group.NameText();
    return group.SymbolText() + " (" + group.NameText() + ")";
}

std::string GradationText(const GradationValues& values, char separator) {
    const bool coefficientsExtrapolated =
        values.D10.Extrapolated() || values.D30.Extrapolated() || values.D60.Extrapolated();
    auto coefficient = [&](const char* name, const std::optional<double>& value, int decimals) {
        return std::string(name) + " = " +
               (value ? FormatReadable(*value, decimals, separator) + Mark(coefficientsExtrapolated)
                      : std::string("not defined"));
    };
    return coefficient("Cu", values.Cu, 3) + "    " + coefficient("Cc", values.Cc, 3) +
           "    d50 = " + FormatReadable(values.D50.Value, 4, separator) + " mm" +
           Mark(values.D50.Extrapolated());
}

std::string FolkWardText(const std::optional<FolkWardStatistics>& statistics, char separator) {
    if (!statistics)
        return "not given: the d-values lie too close together";
    const FolkWardStatistics& s = *statistics;
    return "mean " + FormatDecimals(s.MeanPhi, 2, separator) +
           " \u03C6 = " + FormatReadable(s.MeanMm, 4, separator) + " mm (" + s.MeanGrade +
           "), sorting " + FormatDecimals(s.SortingPhi, 2, separator) + " \u03C6 (" +
           s.SortingClass + ")" + Mark(s.RestsOnExtrapolation);
}

// The words of text that fit in width, and the rest.
std::vector<std::string> Wrapped(const PrintingSurface& surface, const std::string& text,
                                 double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && surface.TextWidth(joined) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        start = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::pair<std::string, std::string>> DescriptionRows(const SizeCurve& curve,
                                                                 char separator) {
    const std::optional<SoilDescription> description = DescribeSoil(curve);
    if (!description)
        return {{"Curve", "cannot be described: its rows do not form a size curve"}};
    return {{"USCS", UscsText(description->Uscs)},
            {"ISO 14688", description->Iso.Text()},
            {"Gradation", GradationText(description->Gradation, separator)},
            {"Folk and Ward", FolkWardText(description->FolkWard, separator)}};
}

void PrintDescriptionBlock(PrintingSurface& surface, const SizeCurve& curve, char separator) {
    surface.SetFontSize(DescriptionPoints);
    surface.SetCurrentY(DescriptionTop);
    surface.SetFontBold(true);
    surface.SetCurrentX(DescriptionHeadingX);
    surface.Print("Description", PrintEnd::StayOnLine);
    surface.SetFontBold(false);
    for (const auto& [label, text] : DescriptionRows(curve, separator)) {
        surface.SetCurrentX(DescriptionLabelX);
        surface.Print(label, PrintEnd::StayOnLine);
        for (const std::string& line :
             Wrapped(surface, text, DescriptionRight - DescriptionValueX)) {
            surface.SetCurrentX(DescriptionValueX);
            surface.Print(line, PrintEnd::NewLine);
        }
    }
}

} // namespace Kolvaro
