#pragma once
// Runs a block's tasks on the calling thread and up to workers - 1 more threads, and
// joins every thread it started before returning - also when a thread cannot be
// started, in which case the start's exception goes on after the join.
#include <functional>
#include <thread>
#include <vector>

namespace pym {

// Starts a thread; replaceable so that a failing start can be shown.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;

ThreadStarter default_thread_starter();

// Task i runs on worker i % workers (worker 0 the calling thread), tasks of one worker
// in order. Returns each task's result.
std::vector<int> run_tasks(const std::vector<std::function<int()>>& tasks, int workers,
                           const ThreadStarter& start);

}  // namespace pym
