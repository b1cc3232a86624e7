#pragma once
// The type face of the formula sheets and the logo.

#include <QFont>

#include "twips/Twips.h"

namespace Kolvaro {

inline constexpr double TwipsPerPoint = 20.0;

// Times New Roman at pointSize, sized in pixels of one twip each: the sheets are laid out and
// drawn in twips, so the same font measures alike on every device. Where Times New Roman is
// not installed, Liberation Serif (same metrics) stands in.
QFont SheetFont(double pointSize, bool italic, bool bold = false);

} // namespace Kolvaro
