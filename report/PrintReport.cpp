#include "report/PrintReport.h"

#include "calc/ErrorBox.h"
#include "calc/NumberText.h"
#include "report/ReportLayout.h"
#include "report/ReportPage.h"
#include "report/SurfaceFont.h"

namespace Kolvaro {

namespace {

using namespace ReportLayout;

constexpr int HazenWithCompactionSheet = 11;

void PrintConductivity(PrintingSurface& surface, double k, char separator) {
    surface.SetCurrentY(KLineTop);
    surface.SetCurrentX(KLabelX);
    surface.SetFontItalic(true);
    surface.Print("K =", PrintEnd::StayOnLine);
    surface.SetFontItalic(false);

    surface.SetFontBold(true);
    surface.SetCurrentX(KValueX);
    surface.Print(FormatScientific(k, separator) + " cm/sec", PrintEnd::NewLine);
    surface.SetFontBold(false);
}

void PrintPorosityNote(PrintingSurface& surface, double savedReportY, const std::string& text) {
    surface.SetCurrentY(savedReportY);
    surface.SetCurrentX(LeftMargin);
    surface.Print("MEASURED", PrintEnd::NewLine);
    surface.SetFontUnderline(true);
    surface.SetCurrentX(LeftMargin);
    surface.Print("POROSITY", PrintEnd::StayOnLine);
    surface.SetFontUnderline(false);
    surface.Print(": " + text, PrintEnd::NewLine);
}

void PrintMethodPage(PrintingSurface& surface, CalcState& state, const ReportInput& input,
                     const ReportLocale& locale, int method) {
    PrintSamplePage(surface, state, input, locale);
    surface.SetFontSize(12);
    surface.Print("", PrintEnd::NewLine);
    PrintConductivity(surface, state.Methods.Method(method).K, locale.DecimalSeparator);

    const CalcInput& typed = input.Sample.Input;
    const bool hazenFactor = method == Hazen && input.Run.HazenFactor;
    const int sheet = hazenFactor ? HazenWithCompactionSheet : method;
    surface.PaintPicture(PictureId::FormulaSheet(sheet), SheetOrigin.X, SheetOrigin.Y);

    if (hazenFactor) {
        surface.SetCurrentY(HazenFactor.Y);
        surface.SetCurrentX(HazenFactor.X);
        surface.Print(typed.CompactionHazen, PrintEnd::NewLine);
    } else if (method == Uma && input.Run.UmaAvailable) {
        surface.SetCurrentY(UmaFactor.Y);
        surface.SetCurrentX(UmaFactor.X);
        surface.Print(typed.CompactionUma, PrintEnd::NewLine);
    } else if (input.Run.PorosityMeasured()) {
        PrintPorosityNote(surface, state.SavedReportY, typed.Porosity);
    }
    surface.NewPage();
}

} // namespace

bool AnyPrintChecked(const ReportInput& input) {
    for (int i = 1; i <= MethodCount; ++i)
        if (input.PrintChk[static_cast<std::size_t>(i)])
            return true;
    return false;
}

void ShowNoMethodsError(CalcState& state, CalcWindow& window) {
    ShowErrorBox(state, window, NoMethodsText);
}

bool PrintReport(PrintingSurface& surface, CalcState& state, const ReportInput& input,
                 const ReportLocale& locale, CalcWindow& window) {
    if (!AnyPrintChecked(input)) {
        ShowNoMethodsError(state, window);
        return false;
    }
    surface.SetFontName(TimesNewRoman);
    surface.SetFontSize(12);
    surface.Print("", PrintEnd::NewLine);

    // The record's shared loop counter; the sample page counts its rows in RowIndex.
    for (state.LoopIndex = 1; state.LoopIndex <= MethodCount; ++state.LoopIndex)
        if (input.PrintChk[static_cast<std::size_t>(state.LoopIndex)])
            PrintMethodPage(surface, state, input, locale, state.LoopIndex);
    surface.EndDoc();
    return true;
}

} // namespace Kolvaro
