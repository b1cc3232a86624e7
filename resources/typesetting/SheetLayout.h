#pragma once
// A formula sheet laid out for drawing: every text run and rule at its place, in twips from
// the sheet's top-left corner, measured with the sheet's own fonts.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

#include "resources/typesetting/SheetSource.h"

namespace Kolvaro {

struct SheetRun {
    QString Text;
    double PointSize = 12.0;
    bool Italic = false;
    QPointF Origin; // left end of the baseline, twips
};

struct SheetRule {
    QPolygonF Points; // twips
};

// One text statement of the data file, as a whole.
struct SheetItem {
    QString Text;        // plain text: subscripts run on, exponents after '^'
    double Baseline = 0; // inches
    QRectF Box;          // inches: advance width by ascent + descent
};

struct SheetLayout {
    double WidthTwips = 0.0;
    double HeightTwips = 0.0;
    std::vector<SheetRun> Runs;
    std::vector<SheetRule> Rules;
    std::vector<SheetItem> Items;
};

SheetLayout LayOutSheet(const SheetSource& source);

} // namespace Kolvaro
