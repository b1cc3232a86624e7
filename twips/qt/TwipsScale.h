#pragma once
// Converts twips (1/1440 inch) to pixels and back at a screen's logical resolution.

#include <QRect>

#include <cmath>

#include "twips/Twips.h"

namespace Kolvaro {

struct TwipsScale {
    double DotsPerInchX = 96.0;
    double DotsPerInchY = 96.0;

    int X(int twips) const {
        return static_cast<int>(std::lround(twips * DotsPerInchX / TwipsPerInch));
    }
    int Y(int twips) const {
        return static_cast<int>(std::lround(twips * DotsPerInchY / TwipsPerInch));
    }
    int TwipsX(int pixels) const {
        return static_cast<int>(std::lround(pixels * TwipsPerInch / DotsPerInchX));
    }
    int TwipsY(int pixels) const {
        return static_cast<int>(std::lround(pixels * TwipsPerInch / DotsPerInchY));
    }
    // Edges are rounded, so that neighbouring controls keep their twips spacing.
    QRect Rect(const TwipsRect& r) const {
        return QRect(QPoint(X(r.Left), Y(r.Top)),
                     QPoint(X(r.Left + r.Width) - 1, Y(r.Top + r.Height) - 1));
    }
};

} // namespace Kolvaro
