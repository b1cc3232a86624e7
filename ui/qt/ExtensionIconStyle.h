#pragma once
// The application's style, but for the arrow of a menu bar's extension button, which is given
// to the button when it is first shown.
//
// Every menu bar makes a hidden extension button for the menus that do not fit, and Qt's
// styles give it an icon read from PNG files. Reading the first PNG makes Qt load every image
// format plug-in (GIF, ICO, JPEG, SVG and their libraries): about a millisecond of the main
// window's start, for a button that shows only when the menus outgrow the window. Here the
// button is made without it and gets the style's own icon, asked for as Qt asks for it, when it
// is shown, before it is first painted.

namespace Kolvaro {

// Call once, after the QApplication is made and before the first window; later calls change
// nothing. Keeps the style Qt chose (the platform's, or the one -style named).
void InstallExtensionIconStyle();

} // namespace Kolvaro
