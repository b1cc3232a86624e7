#include "report/ReportPage.h"

#include <cmath>

#include "calc/NumberText.h"
#include "calc/WaterTemperatureText.h"
#include "report/ReportLayout.h"
#include "report/RightAligned.h"
#include "report/SurfaceFont.h"

namespace Kolvaro {

namespace {

using namespace ReportLayout;

void PrintSampleLine(PrintingSurface& surface, const std::string& label, const std::string& value) {
    surface.SetCurrentX(LeftMargin);
    surface.Print(label, PrintEnd::NextZone);
    surface.Print(value, PrintEnd::NewLine);
}

// "Water at 20 °C, ν = 1.0034 mm²/s" for a run at a given water temperature only, so that a
// page for the fixed water is the one it has always been. It stands at the right edge of the
// sample block's Interval line: a line below the block would run into the title when the
// porosity line is there too.
void PrintWaterLine(PrintingSurface& surface, double y, const Water& water, char separator) {
    const std::string caption = WaterCaption(water, separator);
    if (caption.empty())
        return;
    const double below = surface.CurrentY();
    surface.SetCurrentY(y);
    PrintRightAligned(surface, caption, DateRightEdge, PrintEnd::NewLine);
    surface.SetCurrentY(below);
}

void PrintHeader(PrintingSurface& surface, const ReportInput& input, const ReportLocale& locale) {
    const Sample& sample = input.Sample;
    surface.SetCurrentY(HeaderTop);
    PrintRightAligned(surface, locale.ShortDate, DateRightEdge, PrintEnd::NewLine);

    surface.SetCurrentX(LeftMargin);
    surface.SetCurrentY(HeaderTop);
    surface.SetFontBold(true);
    surface.SetFontSize(14);
    surface.Print(sample.Company, PrintEnd::NewLine);

    surface.SetCurrentX(LeftMargin);
    surface.SetFontBold(false);
    surface.SetFontSize(12);
    surface.Print(sample.Address, PrintEnd::NewLine);
    surface.Print("", PrintEnd::NewLine);

    PrintSampleLine(surface, "Sample ID:  ", sample.SampleID);
    PrintSampleLine(surface, "Sample Date:", sample.SampleDate);
    const double intervalY = surface.CurrentY();
    PrintSampleLine(surface, "Interval:   ", sample.SampleInterval);
    if (input.Run.PorosityMeasured())
        PrintSampleLine(surface, "Porosity:   ", sample.Input.Porosity);
    PrintWaterLine(surface, intervalY, input.Run.Water, locale.DecimalSeparator);
}

void PrintColumnHeads(PrintingSurface& surface, const std::string& second) {
    surface.SetCurrentX(PercentHeadX);
    surface.Print("Percent", PrintEnd::StayOnLine);
    surface.SetCurrentX(SecondHeadX);
    surface.Print(second, PrintEnd::NewLine);
}

void PrintSieveTable(PrintingSurface& surface, CalcState& state, char separator) {
    surface.SetCurrentX(LeftMargin);
    surface.SetCurrentY(SieveTableTop);
    surface.SetFontUnderline(true);
    surface.Print("SIEVE ANALYSIS", PrintEnd::NewLine);
    surface.Print("", PrintEnd::NewLine);
    PrintColumnHeads(surface, "Diameter");
    surface.SetFontUnderline(false);

    for (state.RowIndex = 1; state.RowIndex <= state.Curve.Count(); ++state.RowIndex) {
        const SievePoint& point = state.Curve.Point(state.RowIndex);
        PrintRightAligned(surface, FormatPlain(point.Fraction * 100.0, separator), PercentRightEdge,
                          PrintEnd::StayOnLine);
        const std::string alignment = DiameterAlignmentText(point.Diameter, separator);
        surface.SetCurrentX(DiameterAnchor - surface.TextWidth(alignment));
        surface.Print(FormatPlain(point.Diameter, separator), PrintEnd::NewLine);
    }
}

void PrintSizeDistribution(PrintingSurface& surface, const SoilFractions& fractions) {
    surface.Print("", PrintEnd::NewLine);
    surface.Print("", PrintEnd::NewLine);
    surface.SetCurrentX(LeftMargin);
    surface.Print("SIZE", PrintEnd::NewLine);
    surface.SetFontUnderline(true);
    surface.SetCurrentX(LeftMargin);
    surface.Print("DISTRIBUTION", PrintEnd::NewLine);
    surface.Print("", PrintEnd::NewLine);
    PrintColumnHeads(surface, "Size");
    surface.SetFontUnderline(false);

    const struct {
        double Fraction;
        const char* Label;
    } rows[] = {{fractions.Plus3, "+3\""},
                {fractions.Gravel, "Gravel"},
                {fractions.Sand, "Sand"},
                {fractions.Silt, "Silt"},
                {fractions.Clay, "Clay"}};
    for (const auto& row : rows) {
        PrintRightAligned(surface, FormatWhole(row.Fraction * 100.0), PercentRightEdge,
                          PrintEnd::StayOnLine);
        surface.SetCurrentX(SizeLabelX);
        surface.Print(row.Label, PrintEnd::NewLine);
    }
    surface.Print("", PrintEnd::NewLine);
}

} // namespace

void PrintSampleBlock(PrintingSurface& surface, const ReportInput& input,
                      const ReportLocale& locale) {
    PrintHeader(surface, input, locale);
}

std::string DiameterAlignmentText(double diameter, char separator) {
    // Digits of the integer part; a diameter below 1 counts its 0 as one digit.
    const double integerPart = std::trunc(std::fabs(diameter));
    int digits = integerPart < 1.0 ? 1 : static_cast<int>(FormatWhole(integerPart).size());
    if (diameter < 0.0)
        ++digits; // the sign stands before the digits
    const std::string fixed = FormatDecimals(diameter, 2, separator);
    return fixed.substr(0, static_cast<std::size_t>(digits) + 2);
}

void PrintSamplePage(PrintingSurface& surface, CalcState& state, const ReportInput& input,
                     const ReportLocale& locale) {
    surface.SetFontName("Courier New");
    surface.SetFontSize(12);
    surface.Print("", PrintEnd::NewLine);
    surface.SetFontName(TimesNewRoman);

    PrintHeader(surface, input, locale);

    surface.SetCurrentX(LeftMargin);
    surface.SetCurrentY(TitleTop);
    surface.SetFontUnderline(true);
    surface.SetFontSize(14);
    surface.Print("HYDRAULIC CONDUCTIVITY CALCULATED FROM SIEVE ANALYSIS", PrintEnd::NewLine);
    surface.SetFontUnderline(false);
    surface.SetFontSize(12);

    PrintSieveTable(surface, state, locale.DecimalSeparator);
    PrintSizeDistribution(surface, state.Fractions());
    state.SavedReportY = surface.CurrentY();

    if (input.PrintLogo)
        surface.PaintPicture(PictureId::Logo(), LogoBox.X, LogoBox.Y, LogoBox.Width,
                             LogoBox.Height);
}

} // namespace Kolvaro
