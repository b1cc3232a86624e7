#pragma once
// What the X server and the window manager say about the windows on the test's desktop, read
// with the standard X tools (xdotool, xwininfo, xprop), and the user's keys and clicks.

#include <string>
#include <vector>

namespace Kolvaro::Testing {

using WindowId = unsigned long;

struct ScreenRect {
    int Left = 0, Top = 0, Width = 0, Height = 0; // pixels
    bool operator==(const ScreenRect&) const = default;
};

// The mapped windows whose title is exactly title.
std::vector<WindowId> VisibleWindows(const std::string& title);
// The window's client area on the screen, without the frame.
ScreenRect ClientRect(WindowId window);
// The window with the frame that the window manager put round it (_NET_FRAME_EXTENTS).
ScreenRect FrameRect(WindowId window);
// The atoms of a window property (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS, ...), by name.
std::vector<std::string> AtomNames(WindowId window, const std::string& property);
// xprop's text of a window property.
std::string PropertyText(WindowId window, const std::string& property);
WindowId ActiveWindow();
std::vector<WindowId> StackingOrder(); // bottom to top

void PressKeys(const std::string& keys); // xdotool key names, as "alt+h" or "Return"
void TypeText(const std::string& text);
void ClickAt(int x, int y);
void MoveWindow(WindowId window, int x, int y);
void ResizeWindow(WindowId window, int width, int height);
void AskToMaximize(WindowId window); // as the title bar's maximise button asks
void AskToClose(WindowId window);    // as the title bar's close box asks
void SaveScreenshot(const std::string& pngPath);

} // namespace Kolvaro::Testing
