#pragma once
// The fixed places of the summary page, inches from the printable area's top-left corner. The
// sample block above them is the report page's.

namespace Kolvaro::SummaryLayout {

inline constexpr double TitleTop = 2.0;
inline constexpr double ChartLeft = 0.5;
inline constexpr double ChartTop = 2.35;
inline constexpr double ChartWidth = 7.0;
inline constexpr double ChartHeight = 2.68;
// The Description block under the curve: a heading, labels and their texts.
inline constexpr double DescriptionTop = 5.08;
inline constexpr double DescriptionPoints = 8.0;
inline constexpr double DescriptionHeadingX = 0.5;
inline constexpr double DescriptionLabelX = 1.35;
inline constexpr double DescriptionValueX = 2.25;
inline constexpr double DescriptionRight = 7.5;
inline constexpr double TableTop = 5.75;
inline constexpr double TableLeft = 0.5;
inline constexpr double TableRight = 7.5;
inline constexpr double TablePoints = 10.0; // font size of the table and the mean
inline constexpr double NotePoints = 8.0;   // font size of the notes round the mean
inline constexpr double NoteIndent = 0.2;   // of a note's wrapped lines

// Columns: left edges, or right edges for the numbers.
inline constexpr double MethodX = 0.5;
inline constexpr double KRightEdge = 2.05;            // K (cm/s), right-aligned
inline constexpr double KDayRightEdge = 2.85;         // K in the second unit, right-aligned
inline constexpr double PermeabilityRightEdge = 3.65; // k (m^2), right-aligned
inline constexpr double DeRightEdge = 4.25;           // de (mm), right-aligned
inline constexpr double RangeX = 4.4;                 // the stated range
inline constexpr double VerdictX = 6.55;              // within / outside / descriptive only

} // namespace Kolvaro::SummaryLayout
