/*
 * Runs numbered pieces of work on several threads while their results are accepted one by one, in
 * index order, on the calling thread. The tests check how many threads are chosen, that each index
 * is worked once and accepted after its work is done, and how a refusal or an exception ends the
 * run.
 */
#include "base/ParallelInOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(ParallelInOrder, ThreadCountForTheCases) {
    // hardware_concurrency may return 0 when the count is unknown, so at least one core is
    // assumed.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A request of 0 means one thread per core. The number of cases caps the threads, so 8
    // requested for 3 cases gives 3, and even no cases gives 1.
    struct Case {
        int requested, cases, threads;
    } cases[] = {{0, 1, 1}, {8, 1, 1}, {8, 0, 1}, {4, 91, 4}, {8, 3, 3}, {1, 91, 1}, {0, 1000, cores}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.requested) + " for " + std::to_string(c.cases));
        EXPECT_EQ(ParallelThreadCount(c.requested, c.cases), c.threads);
    }
}

// Every index worked once into its own slot, accepted in index order on the
// calling thread; the work off the calling thread once there are threads.
TEST(ParallelInOrder, EveryIndexOnceAcceptedInOrderOnTheCallingThread) {
    for (int threads : {1, 2, 8}) {
        SCOPED_TRACE(threads);
        const std::thread::id caller = std::this_thread::get_id();
        constexpr int kCount = 200;
        // The -1 marks a slot not yet worked; 0 would not do, being the right square for index 0.
        std::vector<int> squares(kCount, -1);
        // Atomic counters, so that an index worked twice by different threads would still be
        // counted as 2.
        std::vector<std::atomic<int>> visits(kCount);
        std::atomic<bool> workOnCaller{false};
        std::atomic<bool> workerOutOfRange{false};
        std::vector<int> accepted;
        bool acceptOffCaller = false;
        const bool all = ParallelInOrder(
            kCount, threads,
            [&](int i, int worker) {
                // Needs no lock, since each index writes a different element and the vector is
                // never resized during the run.
                squares[static_cast<size_t>(i)] = i * i;
                ++visits[static_cast<size_t>(i)];
                workOnCaller = workOnCaller || std::this_thread::get_id() == caller;
                workerOutOfRange = workerOutOfRange || worker < 0 || worker >= threads;
            },
            [&](int i) {
                // Its work is done by now.
                EXPECT_EQ(squares[static_cast<size_t>(i)], i * i);
                acceptOffCaller = acceptOffCaller || std::this_thread::get_id() != caller;
                // A plain vector is enough while accepting stays on one thread, which
                // acceptOffCaller checks.
                accepted.push_back(i);
                return true;
            });
        EXPECT_TRUE(all);
        ASSERT_EQ(accepted.size(), static_cast<size_t>(kCount));
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(accepted[static_cast<size_t>(i)], i);
            EXPECT_EQ(visits[static_cast<size_t>(i)].load(), 1);
        }
        EXPECT_FALSE(acceptOffCaller);
        EXPECT_FALSE(workerOutOfRange);
        // With one thread the caller does the work itself; with 2 or 8 it does none of it and only
        // accepts.
        EXPECT_EQ(workOnCaller.load(), threads == 1);
    }
}

// A refusal ends the run at its index; an exception in a work reaches the
// caller when that index's turn comes, after the indices before it.
TEST(ParallelInOrder, ARefusalOrAnExceptionEndsTheRunAtItsIndex) {
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::vector<int> accepted;
        EXPECT_FALSE(ParallelInOrder(
            100, threads, [](int, int) {},
            [&](int i) {
                // Recorded before the verdict, so the refused index 30 is in the list too: 0 to 30
                // make 31 entries.
                accepted.push_back(i);
                return i < 30;
            }));
        EXPECT_EQ(accepted.size(), 31u);
        EXPECT_EQ(accepted.back(), 30);

        accepted.clear();
        EXPECT_THROW(ParallelInOrder(
                         100, threads,
                         [](int i, int) {
                             // Other threads may already have worked indices past 40, but none of
                             // those is accepted.
                             if (i == 40)
                                 throw std::runtime_error("case 40");
                         },
                         [&](int i) {
                             accepted.push_back(i);
                             return true;
                         }),
                     std::runtime_error);
        // Indices 0 to 39 are accepted; 40 never is, because its work threw.
        EXPECT_EQ(accepted.size(), 40u);
    }
}
