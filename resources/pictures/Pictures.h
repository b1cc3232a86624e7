#pragma once
// The fixed pictures: the eleven formula sheets, the logo and the window icon.

#include <QIcon>

#include "resources/typesetting/Picture.h"

namespace Kolvaro {

namespace Formulas {
inline constexpr int SheetCount = 11; // 1..10 by method number, 11 = Hazen with a compaction factor
const Picture& Method(int index);     // index 1..11
} // namespace Formulas

namespace Logo {
const Picture& Image1();
} // namespace Logo

// The globe icon of the main window and the information windows (16 and 32 pixels).
QIcon WindowIcon();

} // namespace Kolvaro
