#pragma once
// A formula sheet as read from its data file, before any text is measured.
//
// File format, one statement a line; '#' starts a comment outside quotes:
//   size WIDTH HEIGHT                          natural size, twips
//   text X BASELINE [pt=N] [c|r] [u] "markup"  a line of text; pt = base size (default 12),
//                                              c = centred on X, r = ending at X,
//                                              u = underlined
//   line X Y X Y [X Y ...]                     a 0.5 pt rule through the points
//   columns SYMBOL HYPHEN DESCRIPTION UNIT     x of the columns of the variables table
//   row BASELINE [pt=N] "symbol" "description" "unit"
//                                              one row of that table: four texts, the
//                                              second a hyphen
// Coordinates are inches from the sheet's top-left corner, y downwards. An X written with a
// sign ("+", "+0.05", "-0.02") is relative to the pen: the right end of the last left-aligned
// text or rule (centred and right-aligned texts leave the pen where it is; a line's X values all
// refer to the pen as it was when the line began). An X written "@", "@0.1" or "@-0.02" is relative
// to the anchor, which the statement "anchor" sets to the pen: the parts of a stacked fraction are
// placed from one anchor.
//
// Markup: '*' switches italic on and off, _{...} is a subscript and ^{...} an exponent
// (7 pt), '/' is drawn as a slanted rule, '\' takes the next character literally.

#include <QString>

#include <variant>
#include <vector>

namespace Kolvaro {

enum class SheetOrigin { Sheet, Pen, Anchor };

struct SheetX {
    SheetOrigin Origin = SheetOrigin::Sheet;
    double Value = 0.0; // inches, from the sheet's left edge, the pen or the anchor
};

enum class SheetAlign { Left, Centre, Right };

struct SheetTextStatement {
    SheetX X;
    double Baseline = 0.0;   // inches
    double PointSize = 12.0; // base size, points
    SheetAlign Align = SheetAlign::Left;
    bool Underlined = false;
    QString Markup;
};

struct SheetPoint {
    SheetX X;
    double Y = 0.0; // inches
};

struct SheetLineStatement {
    std::vector<SheetPoint> Points;
};

struct SheetAnchorStatement {};

using SheetStatement = std::variant<SheetTextStatement, SheetLineStatement, SheetAnchorStatement>;

struct SheetSource {
    int WidthTwips = 0;
    int HeightTwips = 0;
    std::vector<SheetStatement> Statements;
};

struct SheetParseResult {
    SheetSource Source;
    QString Error; // empty when the whole file was read; else "line N: what is wrong"
};

SheetParseResult ParseSheet(const QString& text);

} // namespace Kolvaro
