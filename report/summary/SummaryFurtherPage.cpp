#include "report/summary/SummaryFurtherPage.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "calc/ConductivityText.h"
#include "calc/FurtherMethods.h"
#include "calc/IntrinsicPermeability.h"
#include "calc/NumberText.h"
#include "report/ReportLayout.h"
#include "report/ReportPage.h"
#include "report/RightAligned.h"
#include "report/SurfaceFont.h"
#include "report/summary/SummaryLayout.h"
#include "report/summary/SummaryText.h"

namespace Kolvaro {

namespace {

// The places of the second page, inches from the printable area's top-left corner. The
// columns are those of the first page's table; the method names and ranges are longer, so
// the numbers sit further right and the range text wraps in its column.
namespace FurtherLayout {
inline constexpr double TableTop = 2.45;
inline constexpr double MethodX = 0.5;
inline constexpr double KRightEdge = 2.55;
inline constexpr double KUnitRightEdge = 3.3;
inline constexpr double PermeabilityRightEdge = 4.05;
inline constexpr double DeRightEdge = 4.65;
inline constexpr double RangeX = 4.8;
inline constexpr double RangeWidth = 1.5;
inline constexpr double VerdictX = 6.4;
} // namespace FurtherLayout

using namespace FurtherLayout;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The text cut at spaces into lines no wider than width (a single longer word stays whole).
// With clauses, a line ends after a comma or semicolon where it can, so that "2 < U < 12"
// stays on one line; a clause longer than the width is cut between its words.
std::vector<std::string> Wrapped(const PrintingSurface& surface, const std::string& text,
                                 double width, bool clauses = false) {
    // The pieces to keep whole: words, or clauses up to and including their comma.
    std::vector<std::string> pieces;
    for (const std::string& word : Words(text)) {
        const bool joins = clauses && !pieces.empty() && !pieces.back().empty() &&
                           pieces.back().back() != ',' && pieces.back().back() != ';';
        if (joins)
            pieces.back() += " " + word;
        else
            pieces.push_back(word);
    }
    std::vector<std::string> lines;
    std::string line;
    auto place = [&](const std::string& piece) {
        const std::string longer = line.empty() ? piece : line + " " + piece;
        if (!line.empty() && surface.TextWidth(longer) > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line = longer;
        }
    };
    for (const std::string& piece : pieces) {
        if (clauses && surface.TextWidth(piece) > width) {
            // Its words flow on from the line, as in plain text.
            for (const std::string& word : Words(piece))
                place(word);
        } else {
            place(piece);
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// The diameter shown in the de column: the first one the formula names.
const FurtherValue* ShownDiameter(const FurtherMethodResult& result) {
    return result.Diameters.empty() ? nullptr : &result.Diameters.front();
}

void PrintTable(PrintingSurface& surface, SummaryCanvas& canvas, const CalcState& state,
                const std::array<FurtherMethodResult, FurtherMethodCount>& results,
                ConductivityUnit unit, char separator) {
    surface.SetFontSize(SummaryLayout::TablePoints);
    surface.SetCurrentY(TableTop);
    surface.SetFontBold(true);
    PrintAt(surface, MethodX, "Method");
    PrintRightAligned(surface, "K (cm/s)", KRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "K (" + std::string(ConductivityUnitName(unit)) + ")",
                      KUnitRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "k (m²)", PermeabilityRightEdge, PrintEnd::StayOnLine);
    PrintRightAligned(surface, "de (mm)", DeRightEdge, PrintEnd::StayOnLine);
    PrintAt(surface, RangeX, "Stated range");
    PrintAt(surface, VerdictX, "Verdict");
    EndLine(surface);
    surface.SetFontBold(false);
    const double rule = surface.CurrentY();
    canvas.DrawRule(SummaryLayout::TableLeft, rule, SummaryLayout::TableRight, rule);

    for (const FurtherMethodResult& result : results) {
        PrintAt(surface, MethodX, std::string(result.Name));
        const std::string k = result.K ? FormatScientific(*result.K, separator) : "N/A";
        const std::string kUnit = result.K ? FormatConductivity(unit, *result.K, separator) : "N/A";
        // With the run's water taken out; for a direct formula, of the run's water too.
        const std::string permeability =
            result.K
                ? FormatScientific(IntrinsicPermeability(*result.K, state.Viscosity, state.Gravity),
                                   separator)
                : "N/A";
        PrintRightAligned(surface, k, KRightEdge, PrintEnd::StayOnLine);
        PrintRightAligned(surface, kUnit, KUnitRightEdge, PrintEnd::StayOnLine);
        PrintRightAligned(surface, permeability, PermeabilityRightEdge, PrintEnd::StayOnLine);
        if (const FurtherValue* de = ShownDiameter(result))
            PrintRightAligned(surface, FormatDecimals(de->Value, 4, separator), DeRightEdge,
                              PrintEnd::StayOnLine);
        // The range's first line beside the verdict, its further lines below.
        const std::vector<std::string> range = Wrapped(
            surface, std::string(FurtherMethodRecordOf(result.Method).RangeText), RangeWidth, true);
        PrintAt(surface, RangeX, range.front());
        surface.SetFontBold(result.Verdict.Kind == FurtherRangeKind::Outside);
        PrintAt(surface, VerdictX, FurtherRangeKindWord(result.Verdict.Kind));
        surface.SetFontBold(false);
        EndLine(surface);
        for (std::size_t i = 1; i < range.size(); ++i) {
            PrintAt(surface, RangeX, range[i]);
            EndLine(surface);
        }
    }
    const double end = surface.CurrentY();
    canvas.DrawRule(SummaryLayout::TableLeft, end, SummaryLayout::TableRight, end);
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names)
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

void PrintNotes(PrintingSurface& surface, const CalcState& state,
                const std::array<FurtherMethodResult, FurtherMethodCount>& results,
                MeanSet meanOver, char separator) {
    const double width = SummaryLayout::TableRight - SummaryLayout::TableLeft;
    auto note = [&surface, width](const std::string& text) {
        for (const std::string& line : Wrapped(surface, text, width)) {
            surface.SetCurrentX(SummaryLayout::TableLeft);
            surface.Print(line, PrintEnd::NewLine);
        }
    };
    EndLine(surface);
    const double n = state.PorosityUsed;
    // The diameter of each formula, in the order of the table.
    std::vector<std::string_view> symbols;
    std::map<std::string_view, std::vector<std::string_view>> bySymbol;
    for (const FurtherMethodResult& result : results)
        if (const FurtherValue* de = ShownDiameter(result)) {
            if (!bySymbol.contains(de->Symbol))
                symbols.push_back(de->Symbol);
            bySymbol[de->Symbol].push_back(result.Name);
        }
    std::string diameters;
    for (const std::string_view symbol : symbols)
        diameters += (diameters.empty() ? "" : "; ") + std::string(symbol) + " for " +
                     JoinNames(bySymbol[symbol]);
    note("In the stated ranges U is the uniformity d60 / d10 = " +
         FormatReadable(state.UniformityRatio, 3, separator) +
         " and e the void ratio n / (1 - n) = " + FormatReadable(n / (1.0 - n), 3, separator) +
         ". de is the diameter the formula uses, in mm: " + diameters + ".");
    std::vector<std::string_view> fluid;
    std::vector<std::string_view> direct;
    for (const FurtherMethodResult& result : results)
        (result.UsesRunWater ? fluid : direct).push_back(result.Name);
    note("Scale with the run's water (g/ν): " + JoinNames(fluid) +
         ". Direct formulas, not corrected for the water: " + JoinNames(direct) + ".");
    for (const FurtherMethodResult& result : results) {
        if (!result.K)
            note(std::string(result.Name) + " gives no value: " + result.Refusal + ".");
        if (result.Verdict.Kind == FurtherRangeKind::Outside)
            note(std::string(result.Name) + " is outside its range: " + result.Verdict.Reason +
                 ".");
    }
    std::vector<std::string_view> partly;
    std::vector<std::string_view> counted;
    for (const FurtherMethodResult& result : results) {
        if (result.Verdict.Kind == FurtherRangeKind::PartlyChecked)
            partly.push_back(result.Name);
        if (result.Verdict.Kind == FurtherRangeKind::Within && result.K)
            counted.push_back(result.Name);
    }
    if (!partly.empty())
        note("Partly checked (a clause naming soil types, or one whose value the curve does not "
             "give, is not checked): " +
             JoinNames(partly) + ".");
    surface.SetFontBold(true);
    if (meanOver == MeanSet::Ten)
        note("The geometric mean on the first page is over the ten methods of the form; these "
             "methods are not counted in it.");
    else if (counted.empty())
        note("The geometric mean on the first page is over all twenty methods; none of these is "
             "within a numeric range, so none is counted in it.");
    else
        note("The geometric mean on the first page is over all twenty methods; of these it "
             "counts " +
             JoinNames(counted) + ".");
    surface.SetFontBold(false);
}

} // namespace

void PrintFurtherMethodsPage(PrintingSurface& surface, SummaryCanvas& canvas,
                             const CalcState& state, const ReportInput& input,
                             const ReportLocale& locale) {
    surface.NewPage();
    surface.SetFontName(TimesNewRoman);
    surface.SetFontSize(12);
    surface.SetFontBold(false);
    surface.SetFontItalic(false);
    surface.SetFontUnderline(false);
    PrintSampleBlock(surface, input, locale);

    surface.SetCurrentX(SummaryLayout::ChartLeft);
    surface.SetCurrentY(SummaryLayout::TitleTop);
    surface.SetFontUnderline(true);
    surface.SetFontSize(14);
    surface.Print(FurtherMethodsTitle, PrintEnd::NewLine);
    surface.SetFontUnderline(false);

    const std::array<FurtherMethodResult, FurtherMethodCount> results =
        ComputeFurtherMethods(state);
    PrintTable(surface, canvas, state, results, input.SummaryUnit, locale.DecimalSeparator);
    PrintNotes(surface, state, results, input.MeanOver, locale.DecimalSeparator);
    surface.SetFontSize(12);

    if (input.PrintLogo)
        surface.PaintPicture(PictureId::Logo(), ReportLayout::LogoBox.X, ReportLayout::LogoBox.Y,
                             ReportLayout::LogoBox.Width, ReportLayout::LogoBox.Height);
}

} // namespace Kolvaro
