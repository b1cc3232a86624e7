#include "report/summary/SummaryPage.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

// K in m/d, in the same form. A K near the largest double has an m/d value beyond it: that is
// formatted a thousandth as large, with the exponent raised by three in the text.
std::string KDayText(double k, char separator) {
    const double perDay = k * CmPerSecondToMetresPerDay;
    if (std::isfinite(perDay) || !std::isfinite(k))
        return KText(perDay, separator);
    std::string text = KText(k * (CmPerSecondToMetresPerDay / 1000.0), separator);
    const std::size_t e = text.find('E');
    const int exponent = std::stoi(text.substr(e + 1)) + 3;
    return text.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

std::string KPair(double k, char separator) {
    return KText(k, separator) + " cm/s (" + KDayText(k, separator) + " m/d)";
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
    surface.SetFontSize(TablePoints);
    surface.SetCurrentY(TableTop);
    surface.SetFontBold(true);
    PrintAt(surface, MethodX, "Method");
    PrintRightAligned(surface, "K (cm/s)", KRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "K (m/d)", KDayRightEdge, PrintEnd::StayOnLine);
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
        } else {
            PrintRightAligned(surface, KText(method.K, separator), KRightEdge,
                              PrintEnd::StayOnLine);
            PrintRightAligned(surface, KDayText(method.K, separator), KDayRightEdge,
                              PrintEnd::StayOnLine);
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

void PrintNotes(PrintingSurface& surface, const CalcState& state,
                const std::array<RangeVerdict, MethodCount>& verdicts, char separator) {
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
        line("Geometric mean of " + methods + ": " + KPair(summary.GeometricMean, separator));
        surface.SetFontBold(false);
        line("Range of these methods: " + KText(summary.Lowest, separator) + " to " +
             KText(summary.Highest, separator) + " cm/s (" + KDayText(summary.Lowest, separator) +
             " to " + KDayText(summary.Highest, separator) + " m/d)");
    }
    surface.SetFontBold(false);
    if (!notPositive.empty())
        line("Within range but not counted, K not above 0: " + JoinNames(state, notPositive) + ".");
    if (!descriptive.empty())
        line("Descriptive only, not counted (their ranges name soil types): " +
             JoinNames(state, descriptive) + ".");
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
    PrintNotes(surface, state, input.Run.Verdicts, locale.DecimalSeparator);
    surface.SetFontSize(12);

    if (input.PrintLogo)
        surface.PaintPicture(PictureId::Logo(), ReportLayout::LogoBox.X, ReportLayout::LogoBox.Y,
                             ReportLayout::LogoBox.Width, ReportLayout::LogoBox.Height);
    surface.EndDoc();
}

} // namespace Kolvaro
