#pragma once
// The fixed pictures: the eleven formula sheets, the logo and the window icon.

#include <QIcon>
#include <QImage>
#include <QString>

#include <string>

#include "resources/typesetting/Picture.h"

namespace Kolvaro {

namespace Formulas {
inline constexpr int SheetCount = 11; // 1..10 by method number, 11 = Hazen with a compaction factor
const Picture& Method(int index);     // index 1..11

// Told once when sheet index's data file cannot be read whole, with the parser's message; the
// sheet then draws what was read before the fault. By default BrokenSheetText goes to
// standard error; the test programs install a handler that stops them at once.
using BrokenSheetHandler = void (*)(int index, const std::string& error);
void SetBrokenSheetHandler(BrokenSheetHandler handler); // nullptr: the default again
std::string BrokenSheetText(int index, const std::string& error);
} // namespace Formulas

namespace Logo {
const Picture& Image1();
} // namespace Logo

// The globe icon of the main window and the information windows (16 and 32 pixels).
QIcon WindowIcon();
// Renders the window icon's images, once for the whole run; WindowIcon() then only hands them
// out. Safe on any thread once the QGuiApplication exists, so that the program's start can
// render them beside the making of the main window.
void RenderWindowIcon();

// The icon drawn from an SVG file (by default the program's own globe) into a square of side
// pixels on a transparent ground; a null image when the file cannot be read as SVG. The window
// icon and the icon theme's PNG files are drawn by it.
inline const QString GlobeIconFile = QStringLiteral(":/pictures/icon/Globe.svg");
QImage IconImage(int side, const QString& svgFile = GlobeIconFile);

} // namespace Kolvaro
