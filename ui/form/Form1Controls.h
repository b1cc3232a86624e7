#pragma once
// The identifiers of the main window's controls. A control that has a TabIndex is identified
// by it (0..131: fields, check boxes, then labels); the lines, which have none, follow.

#include <array>
#include <string>

namespace Kolvaro {

using ControlId = int;

namespace Control {

inline constexpr ControlId Company = 0;
inline constexpr ControlId Address = 1;
inline constexpr ControlId SampleID = 2;
inline constexpr ControlId SampleInterval = 3;
inline constexpr ControlId SampleDate = 4;
inline constexpr ControlId Porosity = 5;
inline constexpr ControlId CompactionHazen = 6;
inline constexpr ControlId CompactionUma = 7;
constexpr ControlId Percent(int row) {
    return 8 + 2 * row;
} // row 0..20
constexpr ControlId Dia(int row) {
    return 9 + 2 * row;
} // row 0..20
constexpr ControlId PrintChk(int method) {
    return 49 + method;
} // method 1..10
inline constexpr ControlId PrintLogo = 60;

inline constexpr ControlId FirstLabel = 61;
// ResultsLabel(0..11), by their TabIndex.
inline constexpr std::array<ControlId, 12> ResultsLabels = {112, 62,  61,  66,  65,  63,
                                                            64,  121, 122, 123, 124, 125};
constexpr ControlId ResultsLabel(int i) {
    return ResultsLabels[static_cast<std::size_t>(i)];
}
inline constexpr ControlId DiaLabel = 67;
inline constexpr ControlId PercentLabel = 68;
inline constexpr ControlId SieveAnalysisLabel = 69;
inline constexpr ControlId SampleIDLabel = 70;
inline constexpr ControlId Uniformity = 71;
constexpr ControlId Method(int method) {
    return 68 + 4 * method;
} // method 1..10
constexpr ControlId HydConduct(int method) {
    return 69 + 4 * method;
}
constexpr ControlId EffGrainDia(int method) {
    return 70 + 4 * method;
}
constexpr ControlId MethodApp(int method) {
    return 71 + 4 * method;
}
inline constexpr ControlId SampleDateLabel = 113;
inline constexpr ControlId PorosityLabel = 114;
inline constexpr ControlId CompanyLabel = 115;
inline constexpr ControlId AddressLabel = 116;
inline constexpr ControlId Plus3Percent = 117;
inline constexpr ControlId GravelPercent = 118;
inline constexpr ControlId SiltPercent = 119;
inline constexpr ControlId ClayPercent = 120;
inline constexpr ControlId SandPercent = 126;
inline constexpr ControlId Label1 = 127;
inline constexpr ControlId PrintLogoCaption = 128;
inline constexpr ControlId CompactionHazenLabel = 129;
inline constexpr ControlId Label2 = 130;
inline constexpr ControlId Label3 = 131;
inline constexpr ControlId LastLabel = 131;

// Lines of the entry area (Line1..Line7, Line9), then ResultsLine(0..7).
inline constexpr ControlId FirstLine = 132;
inline constexpr int EntryLineCount = 8;
constexpr ControlId ResultsLine(int i) {
    return FirstLine + EntryLineCount + i;
} // i 0..7
inline constexpr ControlId LastLine = FirstLine + EntryLineCount + 7;

inline constexpr int Count = LastLine + 1;

inline constexpr ControlId LastField = Dia(20);
inline constexpr ControlId None = -1;

constexpr bool IsField(ControlId id) {
    return id >= Company && id <= LastField;
}
constexpr bool IsCheckBox(ControlId id) {
    return id >= PrintChk(1) && id <= PrintLogo;
}
constexpr bool IsLabel(ControlId id) {
    return id >= FirstLabel && id <= LastLabel;
}
constexpr bool IsLine(ControlId id) {
    return id >= FirstLine && id <= LastLine;
}
// The fields whose keys pass NumericKeyFilter and whose changes hide the results.
constexpr bool IsCalculationInput(ControlId id) {
    return id >= Porosity && id <= LastField;
}

// "Percent(3)", "PrintChk(9)", "ResultsLabel(0)", "Company", ...; for test and debug output.
std::string Name(ControlId id);

} // namespace Control

// The commands of the menu bar.
enum class MenuItem {
    Print,
    Clear,
    Exit,
    Calc,
    Background,
    Instruct,
    Disclaimer,
    About,
    NewSample, // File > New Sample
    OpenSample,
    SaveSample,
    SaveSampleAs,
    SaveReportPdf,
    Curve,            // View > Grain-Size Curve
    Summary,          // View > Summary
    WaterTemperature, // Options > Water Temperature
    AllMethods,       // View > All Methods
    ImportLabFile,    // File > Import
    Samples,          // View > Samples
};

} // namespace Kolvaro
