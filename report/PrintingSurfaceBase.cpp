#include "report/PrintingSurfaceBase.h"

#include <cmath>

namespace Kolvaro {

namespace {
constexpr int ZoneColumns = 14; // a print zone is 14 average character widths
// A position this close to a zone boundary counts as on it, in zones; absorbs rounding.
constexpr double ZoneSnap = 1e-9;
} // namespace

bool PrintingSurfaceBase::ReadyForOutput() {
    if (BeginFailed)
        return false;
    if (!DocumentOpen) {
        if (!BeginDocument()) {
            BeginFailed = true;
            return false;
        }
        DocumentOpen = true;
        PageBreakPending = false;
        PagesBegun = 1;
    } else if (PageBreakPending) {
        BeginNextPage();
        PageBreakPending = false;
        ++PagesBegun;
    }
    return true;
}

void PrintingSurfaceBase::Print(const std::string& text, PrintEnd end) {
    const bool ready = ReadyForOutput();
    if (ready && !text.empty())
        DrawText(CurrentFont, PositionX, PositionY, text);
    switch (end) {
    case PrintEnd::NewLine:
        PositionX = 0.0;
        PositionY += LineHeight(CurrentFont);
        break;
    case PrintEnd::StayOnLine:
        PositionX += MeasureText(CurrentFont, text);
        break;
    case PrintEnd::NextZone: {
        const double zone = ZoneColumns * AverageCharWidth(CurrentFont);
        const double textEnd = PositionX + MeasureText(CurrentFont, text);
        PositionX = zone > 0.0 ? (std::floor(textEnd / zone + ZoneSnap) + 1.0) * zone : textEnd;
        break;
    }
    }
}

double PrintingSurfaceBase::TextWidth(const std::string& text) const {
    return MeasureText(CurrentFont, text);
}

void PrintingSurfaceBase::PaintPicture(PictureId picture, double x, double y) {
    if (ReadyForOutput())
        DrawPicture(picture, x, y);
}

void PrintingSurfaceBase::PaintPicture(PictureId picture, double x, double y, double width,
                                       double height) {
    if (ReadyForOutput())
        DrawPicture(picture, x, y, width, height);
}

void PrintingSurfaceBase::NewPage() {
    if (DocumentOpen)
        PageBreakPending = true;
    PositionX = 0.0;
    PositionY = 0.0;
}

void PrintingSurfaceBase::EndDoc() {
    if (DocumentOpen)
        EndDocument();
    DocumentOpen = false;
    PageBreakPending = false;
    PositionX = 0.0;
    PositionY = 0.0;
}

} // namespace Kolvaro
