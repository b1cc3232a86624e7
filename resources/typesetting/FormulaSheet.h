#pragma once
// A formula sheet: a picture of text runs and 0.5 pt rules, read from its data file.

#include <utility>

#include "resources/typesetting/Picture.h"
#include "resources/typesetting/SheetLayout.h"
#include "resources/typesetting/SheetSource.h"

namespace Kolvaro {

class FormulaSheet final : public Picture {
public:
    explicit FormulaSheet(SheetLayout layout) : LaidOut(std::move(layout)) {}

    InchSize NaturalSize() const override;
    // Draws the runs as real text (it stays selectable in a PDF) and the rules as lines;
    // nothing is filled, so what lies beneath stays visible.
    void Draw(QPainter& painter, const QRectF& target) const override;

    const SheetLayout& Layout() const { return LaidOut; }

private:
    SheetLayout LaidOut;
};

// The compiled-in data file of sheet index (1..11), read but not yet laid out.
SheetParseResult ReadSheetResource(int index);

} // namespace Kolvaro
