#pragma once
// Keeps a window out of the task bar. Qt offers no call for it; on X11 the window carries the
// window manager hint _NET_WM_STATE_SKIP_TASKBAR, which must be set while the window is not
// mapped. Elsewhere a tool window has no task-bar entry anyway, and nothing is done.

class QWidget;

namespace Kolvaro {

// Call for a top-level window before the window system maps it (from its showEvent).
void KeepOffTaskBar(QWidget& window);

} // namespace Kolvaro
