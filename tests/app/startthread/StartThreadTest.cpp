// The start's threads: the first task at once, the second on the same thread when handed it,
// and an end that never hangs and never runs a task late.

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/startthread/StartThread.h"

namespace Kolvaro {
namespace {

TEST(StartThread, RunsTheFirstTaskAtOnceAndTheSecondOnTheSameThreadWhenHandedIt) {
    std::thread::id first;
    std::thread::id second;
    std::atomic<bool> secondRan = false;
    StartThread thread([&] { first = std::this_thread::get_id(); });
    thread.WaitForFirst();
    EXPECT_NE(first, std::thread::id());
    EXPECT_NE(first, std::this_thread::get_id());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(secondRan); // waits to be handed it
    thread.Then([&] {
        second = std::this_thread::get_id();
        secondRan = true;
    });
    thread.Then([] { ADD_FAILURE() << "only the first task handed counts"; });
    thread.Finish();
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(second, first);
}

TEST(StartThread, FinishedWithoutASecondTaskItEndsAndRunsNoneHandedLater) {
    std::atomic<int> firstRuns = 0;
    {
        StartThread thread([&] { ++firstRuns; });
        thread.Finish();
        EXPECT_EQ(firstRuns, 1); // the first task always runs
        thread.Then([] { ADD_FAILURE() << "handed after the end"; });
        thread.Finish(); // the second time at once
    }
    StartThread neverTold; // no tasks at all: its destructor ends it
}

TEST(StartThread, WaitingForTheFirstTaskWaitsUntilItHasRun) {
    std::atomic<bool> done = false;
    StartThread thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = true;
    });
    thread.WaitForFirst();
    EXPECT_TRUE(done);
    thread.WaitForFirst(); // at once the second time
}

} // namespace
} // namespace Kolvaro
