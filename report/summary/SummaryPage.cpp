#include "report/summary/SummaryPage.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/ConductivityText.h"
#include "calc/DrawnCurve.h"
#include "calc/IntrinsicPermeability.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "calc/RangeVerdict.h"
#include "calc/SizeClasses.h"
#include "chart/CurveChartBuilder.h"
#include "report/ReportLayout.h"
#include "report/ReportPage.h"
#include "report/RightAligned.h"
#include "report/SurfaceFont.h"
#include "report/summary/SummaryDescription.h"
#include "report/summary/SummaryFurtherPage.h"
#include "report/summary/SummaryLayout.h"
#include "report/summary/SummaryText.h"

namespace Kolvaro {

namespace {

using namespace SummaryLayout;

std::string KText(double k, char separator) {
    return FormatScientific(k, separator);
}

// K in the summary's second unit, in the same form; never an infinity.
std::string KUnitText(double k, ConductivityUnit unit, char separator) {
    return FormatConductivity(unit, k, separator);
}

std::string UnitName(ConductivityUnit unit) {
    return std::string(ConductivityUnitName(unit));
}

std::string KPair(double k, ConductivityUnit unit, char separator) {
    return KText(k, separator) + " cm/s (" + KUnitText(k, unit, separator) + " " + UnitName(unit) +
           ")";
}

std::string JoinNames(const CalcState& state, const std::vector<int>& methods) {
    std::string names;
    for (int method : methods)
        names += (names.empty() ? "" : ", ") + state.Methods.Method(method).Name;
    return names;
}

// The headline mean's set: "the 4 methods" over the ten, "the 4 of all twenty methods" with
// the further methods counted too ("No method of all twenty").
std::string MeanOverText(MeanSet meanOver, const std::string& count, const std::string& noun) {
    if (meanOver == MeanSet::Ten)
        return count + noun;
    return count + (noun.empty() ? " of all twenty" : " of all twenty methods");
}

void PrintTable(PrintingSurface& surface, SummaryCanvas& canvas, const CalcState& state,
                const ReportInput& input, char separator) {
    const std::array<RangeVerdict, MethodCount>& verdicts = input.Run.Verdicts;
    const ConductivityUnit unit = input.SummaryUnit;
    surface.SetFontSize(TablePoints);
    surface.SetCurrentY(TableTop);
    surface.SetFontBold(true);
    PrintAt(surface, MethodX, "Method");
    PrintRightAligned(surface, "K (cm/s)", KRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "K (" + UnitName(unit) + ")", KDayRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "k (m²)", PermeabilityRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "de (mm)", DeRightEdge, PrintEnd::StayOnLine);
    PrintAt(surface, RangeX, "Stated range");
    PrintAt(surface, VerdictX, "Verdict");
    EndLine(surface);
    surface.SetFontBold(false);
    const double rule = surface.CurrentY();
    canvas.DrawRule(TableLeft, rule, TableRight, rule);

    for (int i = 1; i <= MethodCount; ++i) {
        const MethodRecord& method = state.Methods.Method(i);
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        PrintAt(surface, MethodX, std::to_string(i) + "  " + method.Name);
        if (!input.Run.KAvailable(i)) {
            PrintRightAligned(surface, "N/A", KRightEdge, PrintEnd::StayOnLine);
            PrintRightAligned(surface, "N/A", KDayRightEdge, PrintEnd::StayOnLine);
            PrintRightAligned(surface, "N/A", PermeabilityRightEdge, PrintEnd::StayOnLine);
        } else {
            PrintRightAligned(surface, KText(method.K, separator), KRightEdge,
                              PrintEnd::StayOnLine);
            PrintRightAligned(surface, KUnitText(method.K, unit, separator), KDayRightEdge,
                              PrintEnd::StayOnLine);
            PrintRightAligned(surface, KText(IntrinsicPermeability(state, i), separator),
                              PermeabilityRightEdge, PrintEnd::StayOnLine);
        }
        PrintRightAligned(surface, FormatDecimals(method.De, 4, separator), DeRightEdge,
                          PrintEnd::StayOnLine);
        PrintAt(surface, RangeX, std::string(method.Applicability));
        surface.SetFontBold(verdict.Outcome != RangeOutcome::Within);
        PrintAt(surface, VerdictX, RangeOutcomeWord(verdict.Outcome));
        surface.SetFontBold(false);
        EndLine(surface);
    }
    const double end = surface.CurrentY();
    canvas.DrawRule(TableLeft, end, TableRight, end);
}

// With a water temperature, the methods whose K its viscosity leaves alone: Hazen and Uma
// from their compaction factors.
std::optional<std::string> WaterNote(const CalcState& state, const RunFindings& run) {
    if (!run.Water.Temperature())
        return std::nullopt;
    std::vector<int> fixed;
    for (int i = 1; i <= MethodCount; ++i)
        if (run.KAvailable(i) && !run.DependsOnWater(i))
            fixed.push_back(i);
    if (fixed.empty())
        return std::nullopt;
    return "Not dependent on the water's viscosity (K from a compaction factor): " +
           JoinNames(state, fixed) + ".";
}

// Prints the text from the table's left edge, wrapped at its right edge at blanks; the lines
// after the first are indented.
void PrintWrapped(PrintingSurface& surface, const std::string& text) {
    const double width = TableRight - TableLeft;
    std::string rest = text;
    double indent = 0.0;
    while (!rest.empty()) {
        std::size_t cut = rest.size();
        while (surface.TextWidth(rest.substr(0, cut)) > width - indent) {
            const std::size_t blank = rest.rfind(' ', cut - 1);
            if (blank == std::string::npos || blank == 0)
                break; // one word wider than the line: printed whole
            cut = blank;
        }
        surface.SetCurrentX(TableLeft + indent);
        surface.Print(rest.substr(0, cut), PrintEnd::NewLine);
        rest = cut < rest.size() ? rest.substr(cut + 1) : std::string();
        indent = NoteIndent;
    }
}

// The methods left out of the mean, one line each with the reason: "Hazen is outside its
// range: U = 5.107 is not below 5.", "Kruger is extrapolated: ...".
template <typename Line>
void PrintNotCounted(Line& line, const CalcState& state, const RunFindings& findings) {
    for (int i = 1; i <= MethodCount; ++i) {
        const RangeVerdict& verdict = findings.Verdicts[static_cast<std::size_t>(i - 1)];
        const std::string& name = state.Methods.Method(i).Name;
        switch (verdict.Outcome) {
        case RangeOutcome::Outside:
            line(name + " is outside its range: " + verdict.Reason + ".");
            break;
        case RangeOutcome::Extrapolated:
            line(name + " is extrapolated, not counted: " + verdict.Reason + ".");
            break;
        case RangeOutcome::PartlyChecked:
            line(name + " is partly checked, not counted: " + verdict.Reason + ".");
            break;
        case RangeOutcome::Descriptive:
            line(name + " is not checked and not counted.");
            break;
        case RangeOutcome::Within:
            if (!findings.KAvailable(i))
                line(name + " is within its range but has no K without a compaction factor.");
            break;
        }
    }
}

// "As computed on the entry form and the report pages: ...", when a class share read off the
// curve differs from the form's fraction by a whole percent or more.
std::optional<std::string> FormFractionsLine(const CalcState& state) {
    const std::vector<double> shares = ClassSharesOnCurve(state.Curve, SizeClasses::Boundaries);
    const std::array<double, 5> form = {state.Clay, state.Silt, state.Sand, state.Gravel,
                                        state.Plus3};
    bool differs = false;
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        differs = differs || !(std::abs(shares[i] - form[i]) < 0.01);
        text += (text.empty() ? "" : ", ") + std::string(Chart::SizeClassNames[i]) + " " +
                FormatPercent(form[i]);
    }
    if (!differs)
        return std::nullopt;
    return "As computed on the entry form and the report pages: " + text + ".";
}

void PrintNotes(PrintingSurface& surface, const CalcState& state, const ReportInput& input,
                char separator) {
    const RunFindings& findings = input.Run;
    const ConductivityUnit unit = input.SummaryUnit;
    const std::array<RangeVerdict, MethodCount>& verdicts = findings.Verdicts;
    const RangeSummary summary = SummarizeWithinRange(state, findings, input.MeanOver);
    std::vector<int> notPositive;
    for (int i = 1; i <= MethodCount; ++i) {
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (verdict.Outcome == RangeOutcome::Within && findings.KAvailable(i) &&
            !(state.Methods.Method(i).K > 0.0))
            notPositive.push_back(i);
    }
    auto line = [&surface](const std::string& text) { PrintWrapped(surface, text); };
    auto note = [&surface](const std::string& text) {
        surface.SetFontSize(NotePoints);
        PrintWrapped(surface, text);
        surface.SetFontSize(TablePoints);
    };
    surface.Print("", PrintEnd::NewLine);
    note("In the stated ranges n is the uniformity U = d60 / d10 = " +
         FormatReadable(state.UniformityRatio, 3, separator) +
         ", de the method's diameter in mm; soil types are bands of d50 = " +
         FormatSignificant(findings.D50, 3, separator) + " mm.");
    PrintNotCounted(note, state, findings);
    surface.SetFontBold(true);
    if (summary.Counted == 0) {
        line(input.MeanOver == MeanSet::All
                 ? "No method of all twenty has this sample within its stated range: no mean is "
                   "given."
                 : "No method has this sample within its stated range: no mean is given.");
    } else {
        const std::string methods =
            summary.Counted == 1
                ? MeanOverText(input.MeanOver, "the 1", " method") + " within its stated range"
                : MeanOverText(input.MeanOver, "the " + std::to_string(summary.Counted),
                               " methods") +
                      " within their stated ranges";
        line("Geometric mean of " + methods + ": " + KPair(summary.GeometricMean, unit, separator));
        surface.SetFontBold(false);
        std::string spread = "Range of these methods: " + KText(summary.Lowest, separator) +
                             " to " + KText(summary.Highest, separator) + " cm/s (" +
                             KUnitText(summary.Lowest, unit, separator) + " to " +
                             KUnitText(summary.Highest, unit, separator) + " " + UnitName(unit) +
                             ")";
        if (summary.GeometricStandardDeviation)
            spread += "; geometric standard deviation " +
                      FormatDecimals(*summary.GeometricStandardDeviation, 2, separator);
        note(spread + ".");
    }
    surface.SetFontBold(false);
    if (!notPositive.empty())
        note("Within range but not counted, K not above 0: " + JoinNames(state, notPositive) + ".");
    if (findings.UmaAvailable)
        note("Uma with a compaction factor: " + std::string(UmaFactorCaveat) + ".");
    if (const std::optional<std::string> fractions = FormFractionsLine(state))
        note(*fractions);
    if (const std::optional<std::string> water = WaterNote(state, findings))
        note(*water);
    if (!input.MassesNote.empty())
        note(input.MassesNote);
}

} // namespace

void PrintSummaryPage(PrintingSurface& surface, SummaryCanvas& canvas, const CalcState& state,
                      const ReportInput& input, const ReportLocale& locale) {
    surface.SetFontName(TimesNewRoman);
    surface.SetFontSize(12);
    surface.SetFontBold(false);
    surface.SetFontItalic(false);
    surface.SetFontUnderline(false);
    PrintSampleBlock(surface, input, locale);

    surface.SetCurrentX(ChartLeft);
    surface.SetCurrentY(TitleTop);
    surface.SetFontUnderline(true);
    surface.SetFontSize(14);
    surface.Print(SummaryTitle, PrintEnd::NewLine);
    surface.SetFontUnderline(false);
    surface.SetFontSize(12);

    canvas.DrawChart(Chart::BuildCurveChart(state, input.Run), ChartLeft, ChartTop, ChartWidth,
                     ChartHeight);
    PrintDescriptionBlock(surface, state.Curve, locale.DecimalSeparator);

    PrintTable(surface, canvas, state, input, locale.DecimalSeparator);
    PrintNotes(surface, state, input, locale.DecimalSeparator);
    surface.SetFontSize(12);

    if (input.PrintLogo)
        surface.PaintPicture(PictureId::Logo(), ReportLayout::LogoBox.X, ReportLayout::LogoBox.Y,
                             ReportLayout::LogoBox.Width, ReportLayout::LogoBox.Height);
    PrintFurtherMethodsPage(surface, canvas, state, input, locale);
    surface.EndDoc();
}

} // namespace Kolvaro
