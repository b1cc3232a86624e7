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

// Lets Liberation Serif stand in for Times New Roman from now on (once a process). A font of
// that family made before it is looked up by the system's own aliases and gets font engines of
// its own besides those of the sheets, so whatever draws text beside the sheets calls it before
// it makes its first font.
void SubstituteTimesNewRoman();

} // namespace Kolvaro
