#pragma once
// Independent cases spread over worker threads, their outcomes taken in
// order on the calling thread.
//
// A run of many independent cases (the points of a sweep, the bit depths of
// a run) gives the same results on any number of threads when each case
// works on its own scratch and writes only its own slot of a table sized
// beforehand. What must follow the order of the cases (progress, message
// boxes, the first case that ends the run) belongs in `accept`, which runs on
// the calling thread, case after case, as soon as the cases before it are
// done.

#include <functional>

// Threads for `cases` independent cases: `requested` (0 every core), never
// more than there are cases; 1 (the calling thread alone) for one case.
int ParallelThreadCount(int requested, int cases);

// Runs work(index, worker) for every index in [0, count) on `threads` worker
// threads (worker 0 to threads - 1, for per-worker scratch), each taking the
// next index nobody has taken, and accept(index) on the calling thread in
// index order once that index's work is done. When accept returns false the
// run ends there: no later index is accepted and the workers take no new
// ones (work under way finishes). With threads <= 1 or one index everything
// runs on the calling thread, each work followed by its accept. An exception
// thrown by a work reaches the caller when its index's turn comes. True when
// every index was accepted.
bool ParallelInOrder(int count, int threads, const std::function<void(int index, int worker)>& work,
                     const std::function<bool(int index)>& accept);
