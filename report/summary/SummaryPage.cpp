#include "report/summary/SummaryPage.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/ConductivityText.h"
#include "calc/IntrinsicPermeability.h"
#include "calc/NumberText.h"
#include "calc/RangeSummary.h"
#include "calc/RangeVerdict.h"
#include "chart/CurveChartBuilder.h"
#include "report/ReportLayout.h"
#include "report/ReportPage.h"
#include "report/RightAligned.h"
#include "report/SurfaceFont.h"
#include "report/summary/SummaryDescription.h"
#include "report/summary/SummaryLayout.h"

namespace Kolvaro {

namespace {

using namespace SummaryLayout;

void PrintAt(PrintingSurface& surface, double x, const std::string& text) {
    surface.SetCurrentX(x);
    surface.Print(text, PrintEnd::StayOnLine);
}

void EndLine(PrintingSurface& surface) {
    surface.Print("", PrintEnd::NewLine);
}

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
        PrintRightAligned(surface, FormatDecimals(verdict.Diameter, 4, separator), DeRightEdge,
                          PrintEnd::StayOnLine);
        PrintAt(surface, RangeX, method.Applicability);
        surface.SetFontBold(verdict.Outcome == RangeOutcome::Outside);
        PrintAt(surface, VerdictX, RangeOutcomeWord(verdict.Outcome));
        surface.SetFontBold(false);
        EndLine(surface);
    }
    const double end = surface.CurrentY();
    canvas.DrawRule(TableLeft, end, TableRight, end);
}

// With a water temperature, the methods whose K its viscosity leaves alone: Hazen and Uma
// from their compaction factors.
void PrintWaterNote(PrintingSurface& surface, const CalcState& state, const RunFindings& run) {
    if (!run.Water.Temperature())
        return;
    std::vector<int> fixed;
    for (int i = 1; i <= MethodCount; ++i)
        if (run.KAvailable(i) && !run.DependsOnWater(i))
            fixed.push_back(i);
    if (fixed.empty())
        return;
    surface.SetCurrentX(TableLeft);
    surface.Print("Not dependent on the water's viscosity (K from a compaction factor): " +
                      JoinNames(state, fixed) + ".",
                  PrintEnd::NewLine);
}

void PrintNotes(PrintingSurface& surface, const CalcState& state, const ReportInput& input,
                char separator) {
    const std::array<RangeVerdict, MethodCount>& verdicts = input.Run.Verdicts;
    const ConductivityUnit unit = input.SummaryUnit;
    const RangeSummary summary = SummarizeWithinRange(state, verdicts);
    std::vector<int> descriptive;
    std::vector<int> notPositive;
    for (int i = 1; i <= MethodCount; ++i) {
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (verdict.Outcome == RangeOutcome::Descriptive)
            descriptive.push_back(i);
        if (verdict.Outcome == RangeOutcome::Within && !(state.Methods.Method(i).K > 0.0))
            notPositive.push_back(i);
    }
    auto line = [&surface](const std::string& text) {
        surface.SetCurrentX(TableLeft);
        surface.Print(text, PrintEnd::NewLine);
    };
    surface.Print("", PrintEnd::NewLine);
    line("In the stated ranges n is the uniformity U = d60 / d10 = " +
         FormatReadable(state.UniformityRatio, 3, separator) + ", de the method's diameter in mm.");
    for (int i = 1; i <= MethodCount; ++i) {
        const RangeVerdict& verdict = verdicts[static_cast<std::size_t>(i - 1)];
        if (verdict.Outcome == RangeOutcome::Outside)
            line(state.Methods.Method(i).Name + " is outside its range: " + verdict.Reason + ".");
    }
    surface.SetFontBold(true);
    if (summary.Counted == 0) {
        line("No method with a numeric range has this sample within it: no mean is given.");
    } else {
        const std::string methods =
            summary.Counted == 1
                ? "the 1 method within its stated range"
                : "the " + std::to_string(summary.Counted) + " methods within their stated ranges";
        line("Geometric mean of " + methods + ": " + KPair(summary.GeometricMean, unit, separator));
        surface.SetFontBold(false);
        line("Range of these methods: " + KText(summary.Lowest, separator) + " to " +
             KText(summary.Highest, separator) + " cm/s (" +
             KUnitText(summary.Lowest, unit, separator) + " to " +
             KUnitText(summary.Highest, unit, separator) + " " + UnitName(unit) + ")");
    }
    surface.SetFontBold(false);
    if (!notPositive.empty())
        line("Within range but not counted, K not above 0: " + JoinNames(state, notPositive) + ".");
    if (!descriptive.empty())
        line("Descriptive only, not counted (their ranges name soil types): " +
             JoinNames(state, descriptive) + ".");
    PrintWaterNote(surface, state, input.Run);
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

    canvas.DrawChart(Chart::BuildCurveChart(state, input.Run.PorosityMeasured()), ChartLeft,
                     ChartTop, ChartWidth, ChartHeight);
    PrintDescriptionBlock(surface, state.Curve, locale.DecimalSeparator);

    PrintTable(surface, canvas, state, input, locale.DecimalSeparator);
    PrintNotes(surface, state, input, locale.DecimalSeparator);
    surface.SetFontSize(12);

    if (input.PrintLogo)
        surface.PaintPicture(PictureId::Logo(), ReportLayout::LogoBox.X, ReportLayout::LogoBox.Y,
                             ReportLayout::LogoBox.Width, ReportLayout::LogoBox.Height);
    surface.EndDoc();
}

} // namespace Kolvaro
