#pragma once
// The main window's fonts. The bold captions ask for "MS Sans Serif"; fontconfig would give
// DejaVu Sans for it, about 18 % wider and enough to clip captions, so Liberation Sans,
// metric-compatible with Arial, stands in for it.

#include <QFont>

namespace Kolvaro {

// Registers the substitute faces; call once before the first window is made.
void InstallFontSubstitutes();
QFont DefaultWindowFont(); // regular captions and fields
QFont BoldCaptionFont();   // "MS Sans Serif" 8.25 bold

} // namespace Kolvaro
