#pragma once
// Connects to the session bus on a thread of its own while the main window is made.
//
// The menu bar asks the session bus whether the desktop shows menus in a global menu bar, and
// the accessibility bridge asks it where the accessibility bus is; the first to ask waits for
// the connection, some milliseconds, much longer where no bus runs and the D-Bus library first
// tries to start one. Asked here first, on a thread of its own, the connection is made while
// the window's fields and fonts are. Nothing else changes: every later call gets the same
// connection, or the same failure, as it would have.
//
// The thread is made before the QApplication, while the main thread waits on the display:
// a thread made while the main thread is busy may wait some milliseconds for a core of its
// own, where a thread that already runs is woken in microseconds. It connects only when
// Connect() is called, once the QApplication exists and the hooks that must see the bus's
// first messages are in.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kolvaro {

class EarlySessionBus {
public:
    EarlySessionBus(); // before the QApplication is made
    ~EarlySessionBus();
    EarlySessionBus(const EarlySessionBus&) = delete;
    EarlySessionBus& operator=(const EarlySessionBus&) = delete;

    // Starts the connection; call once, while the QApplication exists.
    void Connect();
    // Returns once the thread has ended: at once if Connect() was never called. Call before
    // the QApplication goes.
    void Finish();

private:
    enum class Step { Waiting, Connect, Finish };
    void Run();

    std::mutex Mutex;
    std::condition_variable Told;
    Step Next = Step::Waiting;
    std::thread Connecting;
};

} // namespace Kolvaro
