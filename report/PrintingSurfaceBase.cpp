#include "report/PrintingSurfaceBase.h"

#include <cmath>

namespace Kolvaro {

namespace {
constexpr int ZoneColumns = 14; // a print zone is 14 average character widths
// A position this close to a zone boundary counts as on it, in zones; absorbs rounding.
constexpr double ZoneSnap = 1e-9;
} // namespace

bool PrintingSurfaceBase::ReadyForOutput() {
    if (failed_)
        return false;
    if (!documentOpen_) {
        if (!BeginDocument()) {
            failed_ = true;
            return false;
        }
        documentOpen_ = true;
        pageBreakPending_ = false;
        pageCount_ = 1;
    } else if (pageBreakPending_) {
        BeginNextPage();
        pageBreakPending_ = false;
        ++pageCount_;
    }
    return true;
}

void PrintingSurfaceBase::Print(const std::string& text, PrintEnd end) {
    const bool ready = ReadyForOutput();
    if (ready && !text.empty())
        DrawText(font_, x_, y_, text);
    switch (end) {
    case PrintEnd::NewLine:
        x_ = 0.0;
        y_ += LineHeight(font_);
        break;
    case PrintEnd::StayOnLine:
        x_ += MeasureText(font_, text);
        break;
    case PrintEnd::NextZone: {
        const double zone = ZoneColumns * AverageCharWidth(font_);
        const double textEnd = x_ + MeasureText(font_, text);
        x_ = zone > 0.0 ? (std::floor(textEnd / zone + ZoneSnap) + 1.0) * zone : textEnd;
        break;
    }
    }
}

double PrintingSurfaceBase::TextWidth(const std::string& text) const {
    return MeasureText(font_, text);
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
    if (documentOpen_)
        pageBreakPending_ = true;
    x_ = 0.0;
    y_ = 0.0;
}

void PrintingSurfaceBase::EndDoc() {
    if (documentOpen_)
        EndDocument();
    documentOpen_ = false;
    pageBreakPending_ = false;
    x_ = 0.0;
    y_ = 0.0;
}

} // namespace Kolvaro
