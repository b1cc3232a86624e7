#include "app/startthread/StartThread.h"

#include <utility>

namespace Kolvaro {

StartThread::StartThread(std::function<void()> first)
    : Thread([this, first = std::move(first)] { Run(first); }) {}

StartThread::~StartThread() {
    Finish();
}

void StartThread::Run(const std::function<void()>& first) {
    if (first)
        first();
    std::unique_lock lock(Mutex);
    FirstDone = true;
    Changed.notify_all();
    Changed.wait(lock, [this] { return Second || Finishing; });
    // Kept, not moved out: a task handed later finds the place taken.
    const std::function<void()> second = Second;
    lock.unlock();
    if (second)
        second();
}

void StartThread::WaitForFirst() {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return FirstDone; });
}

void StartThread::Then(std::function<void()> task) {
    const std::lock_guard lock(Mutex);
    if (Second || Finishing || !task)
        return;
    Second = std::move(task);
    Changed.notify_all();
}

void StartThread::Finish() {
    {
        const std::lock_guard lock(Mutex);
        Finishing = true;
        Changed.notify_all();
    }
    if (Thread.joinable())
        Thread.join();
}

} // namespace Kolvaro
