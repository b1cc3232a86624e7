#pragma once
// The fixed places of a report page, in inches from the printable area's top-left corner.
// The page logic prints at these places; tests and the picture preview read them too.

namespace Kolvaro::ReportLayout {

struct Position {
    double X = 0.0; // inches
    double Y = 0.0; // inches
};

struct Box {
    double X = 0.0;      // inches, left edge
    double Y = 0.0;      // inches, top edge
    double Width = 0.0;  // inches
    double Height = 0.0; // inches
};

// The sample block.
inline constexpr double LeftMargin = 0.5;       // every left-aligned line of the sample block
inline constexpr double HeaderTop = 0.5;        // the date and the company line
inline constexpr double DateRightEdge = 7.5;    // the date ends here
inline constexpr double TitleTop = 2.0;         // "HYDRAULIC CONDUCTIVITY ..."
inline constexpr double SieveTableTop = 2.4;    // "SIEVE ANALYSIS"
inline constexpr double PercentHeadX = 0.6;     // "Percent" column head
inline constexpr double SecondHeadX = 1.35;     // "Diameter" and "Size" column heads
inline constexpr double PercentRightEdge = 1.0; // both percent columns end here
inline constexpr double DiameterAnchor = 1.65;  // diameter separators end one digit to the left
inline constexpr double SizeLabelX = 1.4;       // "+3"", "Gravel", ... of the size distribution
inline constexpr Box LogoBox{.X = 0.5, .Y = 9.8, .Width = 2.98, .Height = 0.55};

// A method's items.
inline constexpr double KLineTop = 3.2;                      // "K = ... cm/sec"
inline constexpr double KLabelX = 2.7;                       // "K ="
inline constexpr double KValueX = 3.0;                       // the value
inline constexpr Position SheetOrigin{.X = 2.25, .Y = 2.37}; // every formula sheet's corner
inline constexpr Position HazenFactor{.X = 5.0, .Y = 2.78};  // after "C =" on sheet 11
inline constexpr Position UmaFactor{.X = 4.8, .Y = 2.66};    // after "C =" on Uma's sheet

} // namespace Kolvaro::ReportLayout
