#pragma once
// The main window's fonts. The bold captions ask for "MS Sans Serif"; fontconfig would give
// DejaVu Sans for it, about 18 % wider and enough to clip captions, so Liberation Sans,
// metric-compatible with Arial, stands in for it. The regular font is the application's font,
// so that the information windows and every message box use the same face as the main window.

#include <QFont>

namespace Kolvaro {

// Registers the substitute faces and makes the regular font the application's font; call before
// the first window is made (calling it again changes nothing).
void InstallFontSubstitutes();
QFont DefaultWindowFont(); // regular captions and fields
QFont BoldCaptionFont();   // "MS Sans Serif" 8.25 bold (its substitute when it is not installed)

} // namespace Kolvaro
