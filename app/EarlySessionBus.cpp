#include "app/EarlySessionBus.h"

#include <QDBusConnection>

namespace Kolvaro {

EarlySessionBus::EarlySessionBus() : Connecting([] { QDBusConnection::sessionBus(); }) {}

// The thread has long ended by the time the program does; joined so that it never outlives
// the QApplication.
EarlySessionBus::~EarlySessionBus() {
    Connecting.join();
}

} // namespace Kolvaro
