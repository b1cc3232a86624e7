#include "app/EarlySessionBus.h"

#include <QDBusConnection>

namespace Kolvaro {

EarlySessionBus::EarlySessionBus() : Connecting([this] { Run(); }) {}

EarlySessionBus::~EarlySessionBus() {
    Finish();
}

void EarlySessionBus::Run() {
    std::unique_lock lock(Mutex);
    Told.wait(lock, [this] { return Next != Step::Waiting; });
    if (Next == Step::Connect) {
        lock.unlock();
        QDBusConnection::sessionBus();
    }
}

void EarlySessionBus::Connect() {
    {
        const std::lock_guard lock(Mutex);
        if (Next == Step::Waiting)
            Next = Step::Connect;
    }
    Told.notify_one();
}

void EarlySessionBus::Finish() {
    {
        const std::lock_guard lock(Mutex);
        if (Next == Step::Waiting)
            Next = Step::Finish;
    }
    Told.notify_one();
    if (Connecting.joinable())
        Connecting.join();
}

} // namespace Kolvaro
