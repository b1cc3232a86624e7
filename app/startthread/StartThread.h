#pragma once
// A thread of the program's start: made before the QApplication, while the main thread waits
// on the display, it runs a first task at once and a second one when handed it.
//
// A thread made while the main thread is busy may wait some milliseconds for a core of its
// own (4 ms on the two cores the start-up benchmark pins the program to), where a thread that
// already runs is woken in microseconds. So the start's threads are made first, and work that
// needs the QApplication is handed to them once it exists.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Kolvaro {

class StartThread {
public:
    explicit StartThread(std::function<void()> first = {});
    ~StartThread(); // Finish()
    StartThread(const StartThread&) = delete;
    StartThread& operator=(const StartThread&) = delete;

    // Returns once the first task has run.
    void WaitForFirst();
    // Hands the thread its second task, run after the first; only the first call counts, and
    // none after Finish().
    void Then(std::function<void()> task);
    // Hands it no further task and returns once the thread has ended (at once the second
    // time). Call before anything a task uses goes.
    void Finish();

private:
    void Run(const std::function<void()>& first);

    std::mutex Mutex;
    std::condition_variable Changed;
    bool FirstDone = false;
    bool Finishing = false;
    std::function<void()> Second;
    std::thread Thread;
};

} // namespace Kolvaro
