#pragma once
// Connects to the session bus on a thread of its own while the main window is made.
//
// The menu bar asks the session bus whether the desktop shows menus in a global menu bar, and
// the accessibility bridge asks it where the accessibility bus is; the first to ask waits for
// the connection, some milliseconds, much longer where no bus runs and the D-Bus library first
// tries to start one. Asked here first, on a thread of its own, the connection is made while
// the window's fields and fonts are. Nothing else changes: every later call gets the same
// connection, or the same failure, as it would have.

#include <thread>

namespace Kolvaro {

class EarlySessionBus {
public:
    EarlySessionBus(); // after the QApplication is made
    ~EarlySessionBus();
    EarlySessionBus(const EarlySessionBus&) = delete;
    EarlySessionBus& operator=(const EarlySessionBus&) = delete;

private:
    std::thread Connecting;
};

} // namespace Kolvaro
