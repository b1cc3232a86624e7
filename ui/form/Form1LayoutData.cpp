#include "ui/form/Form1Layout.h"

#include <vector>

namespace Kolvaro::Layout {
namespace {

using namespace Control;
constexpr Alignment L = Alignment::Left;
constexpr Alignment R = Alignment::Right;
constexpr Alignment C = Alignment::Centre;
constexpr int FieldHeight = 315;
constexpr int RowPitch = 300; // sieve rows, twips
constexpr int MethodRowTop(int method) {
    return 3180 + 360 * (method - 1);
}

std::vector<FieldLayout> MakeFields() {
    std::vector<FieldLayout> fields = {
        {Company, {3780, 0, 5595, FieldHeight}},
        {Address, {3780, 300, 5595, FieldHeight}},
        {SampleID, {3780, 660, 1455, FieldHeight}},
        {SampleInterval, {3780, 960, 1455, FieldHeight}},
        {SampleDate, {3780, 1260, 1455, FieldHeight}},
        {Porosity, {7200, 660, 1155, FieldHeight}},
        {CompactionHazen, {7200, 960, 1155, FieldHeight}},
        {CompactionUma, {7200, 1260, 1155, FieldHeight}},
    };
    for (int row = 0; row <= 20; ++row) {
        fields.push_back({Percent(row), {60, 720 + RowPitch * row, 855, FieldHeight}});
        fields.push_back({Dia(row), {1080, 720 + RowPitch * row, 855, FieldHeight}});
    }
    return fields;
}

std::vector<LabelLayout> MakeLabels() {
    std::vector<LabelLayout> labels = {
        // Entry area.
        {.Id = SieveAnalysisLabel,
         .Caption = "Sieve Analysis",
         .Bounds = {0, 60, 2475, 195},
         .Align = C,
         .Bold = true},
        {.Id = PercentLabel,
         .Caption = "% Finer",
         .Bounds = {0, 420, 915, 195},
         .Align = C,
         .Bold = true},
        {.Id = DiaLabel,
         .Caption = "Grain Dia. (mm)",
         .Bounds = {1020, 420, 1455, 195},
         .Align = C,
         .Bold = true},
        {.Id = CompanyLabel,
         .Caption = "Company:",
         .Bounds = {2880, 60, 855, 195},
         .Align = R,
         .Bold = true},
        {.Id = AddressLabel,
         .Caption = "Address:",
         .Bounds = {2880, 360, 855, 195},
         .Align = R,
         .Bold = true},
        {.Id = SampleIDLabel,
         .Caption = "Sample ID:",
         .Bounds = {2760, 720, 975, 195},
         .Align = R,
         .Bold = true},
        {.Id = Label1,
         .Caption = "Sample Interval:",
         .Bounds = {2340, 1020, 1395, 195},
         .Align = R,
         .Bold = true},
        {.Id = SampleDateLabel,
         .Caption = "Sample Date:",
         .Bounds = {2580, 1320, 1155, 195},
         .Align = R,
         .Bold = true},
        {.Id = PorosityLabel,
         .Caption = "Measured Porosity:",
         .Bounds = {5460, 720, 1695, 195},
         .Align = R,
         .Bold = true},
        {.Id = CompactionHazenLabel,
         .Caption = "Compaction (Hazen):",
         .Bounds = {5340, 1020, 1815, 195},
         .Align = R,
         .Bold = true},
        {.Id = Label2,
         .Caption = "Compaction (Uma):",
         .Bounds = {5340, 1320, 1815, 195},
         .Align = R,
         .Bold = true},
        {.Id = Label3,
         .Caption = "If Known",
         .Bounds = {8580, 1050, 795, 195},
         .Align = L,
         .WordWrap = true,
         .Bold = true},
        // Results panel: fixed captions.
        {.Id = ResultsLabel(0),
         .Caption = "P R I N T",
         .Bounds = {2400, 1980, 135, 975},
         .Align = L,
         .WordWrap = true,
         .Bold = true},
        {.Id = ResultsLabel(1),
         .Caption = "Results",
         .Bounds = {2340, 1620, 7035, 195},
         .Align = C,
         .Bold = true},
        {.Id = ResultsLabel(2),
         .Caption = "Method",
         .Bounds = {2700, 2760, 1035, 195},
         .Align = C,
         .Bold = true},
        {.Id = ResultsLabel(3),
         .Caption = "Hydraulic Conductivity (cm/sec)",
         .Bounds = {3840, 2340, 1215, 615},
         .Align = C,
         .WordWrap = true,
         .Bold = true},
        {.Id = ResultsLabel(4),
         .Caption = "Effective Grain Diameter [de] (mm)",
         .Bounds = {5160, 2340, 1395, 615},
         .Align = C,
         .WordWrap = true,
         .Bold = true},
        {.Id = ResultsLabel(5),
         .Caption = "Method Applicability",
         .Bounds = {6660, 2760, 2715, 195},
         .Align = C,
         .Bold = true},
        {.Id = ResultsLabel(6),
         .Caption = "Uniformity [n] = ",
         .Bounds = {6780, 2400, 1455, 195},
         .Align = R,
         .Bold = true},
        {.Id = ResultsLabel(7), .Caption = "+3\"", .Bounds = {3240, 1980, 255, 195}, .Align = L},
        {.Id = ResultsLabel(8), .Caption = "Gravel", .Bounds = {4320, 1980, 495, 195}, .Align = L},
        {.Id = ResultsLabel(9), .Caption = "Sand", .Bounds = {5880, 1980, 375, 195}, .Align = L},
        {.Id = ResultsLabel(10), .Caption = "Silt", .Bounds = {7380, 1980, 255, 195}, .Align = L},
        {.Id = ResultsLabel(11), .Caption = "Clay", .Bounds = {8820, 1980, 375, 195}, .Align = L},
        // Results panel: value labels.
        {.Id = Plus3Percent, .Caption = "", .Bounds = {2820, 1980, 375, 255}, .Align = R},
        {.Id = GravelPercent, .Caption = "", .Bounds = {3900, 1980, 375, 255}, .Align = R},
        {.Id = SandPercent, .Caption = "", .Bounds = {5460, 1980, 375, 255}, .Align = R},
        {.Id = SiltPercent, .Caption = "", .Bounds = {6960, 1980, 375, 255}, .Align = R},
        {.Id = ClayPercent, .Caption = "", .Bounds = {8400, 1980, 375, 255}, .Align = R},
        {.Id = Uniformity, .Caption = "", .Bounds = {8280, 2400, 1095, 195}, .Align = L},
        {.Id = PrintLogoCaption,
         .Caption = "Brevant Logo",
         .Bounds = {2760, 6780, 1275, 195},
         .Align = L},
    };
    for (int m = 1; m <= 10; ++m) {
        const int top = MethodRowTop(m);
        labels.push_back(
            {.Id = Method(m), .Caption = "", .Bounds = {2760, top, 915, 255}, .Align = L});
        labels.push_back(
            {.Id = HydConduct(m), .Caption = "", .Bounds = {3840, top, 1095, 255}, .Align = R});
        labels.push_back(
            {.Id = EffGrainDia(m), .Caption = "", .Bounds = {5280, top, 1095, 255}, .Align = R});
        labels.push_back(
            {.Id = MethodApp(m), .Caption = "", .Bounds = {6780, top, 2595, 255}, .Align = L});
    }
    return labels;
}

std::vector<CheckBoxLayout> MakeCheckBoxes() {
    std::vector<CheckBoxLayout> boxes;
    for (int m = 1; m <= 10; ++m)
        boxes.push_back({.Id = PrintChk(m), .Bounds = {2340, MethodRowTop(m), 195, 195}});
    boxes.push_back({.Id = PrintLogo, .Bounds = {2340, 6780, 195, 195}, .CheckedAtStart = true});
    return boxes;
}

constexpr LineLayout LineTable[] = {
    {FirstLine + 0, 0, 300, 2460, 300},      // Line1: upper rule under "Sieve Analysis"
    {FirstLine + 1, 0, 330, 2460, 330},      // Line9: lower rule of that double rule
    {FirstLine + 2, 0, 660, 960, 660},       // Line2: under "% Finer"
    {FirstLine + 3, 1020, 660, 2460, 660},   // Line3: under "Grain Dia. (mm)"
    {FirstLine + 4, 8400, 720, 8460, 780},   // Line4: top hook of the "If Known" bracket
    {FirstLine + 5, 8460, 780, 8460, 1440},  // Line5: upright of the bracket
    {FirstLine + 6, 8460, 1440, 8400, 1500}, // Line6: bottom hook
    {FirstLine + 7, 8460, 1140, 8520, 1140}, // Line7: tick pointing at "If Known"
    {ResultsLine(0), 2340, 3000, 2580, 3000}, {ResultsLine(1), 2340, 1860, 9360, 1860},
    {ResultsLine(2), 2340, 1890, 9360, 1890}, {ResultsLine(3), 2700, 3000, 3720, 3000},
    {ResultsLine(4), 3840, 3000, 5040, 3000}, {ResultsLine(5), 5160, 3000, 6540, 3000},
    {ResultsLine(6), 6660, 3000, 9360, 3000}, {ResultsLine(7), 2700, 2280, 9360, 2280},
};

constexpr MenuLayout MenuTable[] = {
    {MenuItem::NewSample, "&New Sample", "&File", "Ctrl+N"},
    {MenuItem::OpenSample, "&Open Sample\u2026", "&File", "Ctrl+O"},
    {MenuItem::ImportLabFile, "&Import\u2026", "&File"},
    {MenuItem::SaveSample, "&Save Sample", "&File", "Ctrl+S"},
    {MenuItem::SaveSampleAs, "Save Sample &As\u2026", "&File"},
    {MenuItem::Print, "&Print", "&File", nullptr, true},
    {MenuItem::SaveReportPdf, "Save Report as P&DF\u2026", "&File"},
    {MenuItem::Clear, "&Clear Inputs", "&File"},
    {MenuItem::Exit, "E&xit", "&File", nullptr, true},
    {MenuItem::Calc, "&Calculate", nullptr},
    {MenuItem::Curve, "Grain-Size &Curve", "&View"},
    {MenuItem::Summary, "&Summary", "&View"},
    {MenuItem::AllMethods, "&All Methods", "&View"},
    {MenuItem::Samples, "Sa&mples", "&View", nullptr, true},
    {MenuItem::WaterTemperature, "&Water Temperature\u2026", "&Options"},
    {MenuItem::Background, "&Background", "&Help"},
    {MenuItem::Instruct, "&Instructions", "&Help"},
    {MenuItem::Disclaimer, "&License Agreement && Disclaimer", "&Help"},
    {MenuItem::About, "&About Kolvaro", "&Help"},
};

} // namespace

std::span<const FieldLayout> Fields() {
    static const std::vector<FieldLayout> fields = MakeFields();
    return fields;
}

std::span<const LabelLayout> Labels() {
    static const std::vector<LabelLayout> labels = MakeLabels();
    return labels;
}

std::span<const CheckBoxLayout> CheckBoxes() {
    static const std::vector<CheckBoxLayout> boxes = MakeCheckBoxes();
    return boxes;
}

std::span<const LineLayout> Lines() {
    return LineTable;
}

std::span<const MenuLayout> Menus() {
    return MenuTable;
}

} // namespace Kolvaro::Layout
