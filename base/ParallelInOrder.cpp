/*
 * Workers claim indices from one shared counter, while the calling thread waits for each index in
 * turn and passes it to accept. Each index has its own done flag and exception slot, so outcomes
 * may arrive in any order. With one thread or one index, a plain loop does it all.
 */
#include "base/ParallelInOrder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

int ParallelThreadCount(int requested, int cases) {
    if (cases <= 1)
        return 1;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    const int wanted = requested > 0 ? requested : std::max(cores, 1);
    return std::min(wanted, cases);
}

bool ParallelInOrder(int count, int threads, const std::function<void(int index, int worker)>& work,
                     const std::function<bool(int index)>& accept) {
    if (count <= 0)
        return true;
    if (threads <= 1 || count == 1) {
        for (int i = 0; i < count; ++i) {
            work(i, 0);
            if (!accept(i))
                return false;
        }
        return true;
    }

    std::vector<std::atomic<int>> done(static_cast<size_t>(count)); // 0 until the work of the index ends
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    bool all = true;
    {
        std::vector<std::jthread> workers;
        // Declared after the workers, so ended first: however the calling
        // thread leaves, the workers take no new index before they are joined.
        struct StopOnExit {
            std::atomic<bool>& stop;
            ~StopOnExit() { stop.store(true); }
        } stopOnExit{stop};
        workers.reserve(static_cast<size_t>(threads));
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                while (!stop.load()) {
                    const int i = next.fetch_add(1);
                    if (i >= count)
                        return;
                    try {
                        work(i, t);
                    } catch (...) {
                        // An exception leaving a thread's function would end the program, so it is
                        // parked for the calling thread.
                        failures[static_cast<size_t>(i)] = std::current_exception();
                    }
                    // Set only after the work and any parked exception, so whoever sees 1 also
                    // sees both.
                    done[static_cast<size_t>(i)].store(1);
                    done[static_cast<size_t>(i)].notify_one();
                }
            });
        for (int i = 0; i < count; ++i) {
            done[static_cast<size_t>(i)].wait(0);
            if (failures[static_cast<size_t>(i)]) {
                failure = failures[static_cast<size_t>(i)];
                all = false;
                break;
            }
            if (!accept(i)) {
                all = false;
                break;
            }
        }
    }
    // Rethrown only here, after the block's end has joined the workers, so none still uses the
    // caller's data.
    if (failure)
        std::rethrow_exception(failure);
    return all;
}
