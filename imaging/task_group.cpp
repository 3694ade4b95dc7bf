/*
 * Shares a list of tasks among the calling thread and started threads and returns the results in
 * task order. Each worker writes its own result slots and its own failure slot, so no lock is
 * needed, and the failures are read only after the join.
 */
#include "imaging/task_group.h"

#include <algorithm>
#include <exception>

namespace pym {

namespace {

// Joins every started thread when it goes out of scope.
class JoiningThreads {
 public:
  ~JoiningThreads() {
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
  }
  void add(std::thread t) { threads_.push_back(std::move(t)); }
  void reserve(std::size_t n) { threads_.reserve(n); }

 private:
  std::vector<std::thread> threads_;
};

}  // namespace

ThreadStarter default_thread_starter() {
  return [](std::function<void()> body) { return std::thread(std::move(body)); };
}

std::vector<int> run_tasks(const std::vector<std::function<int()>>& tasks, int workers,
                           const ThreadStarter& start) {
  const int n = static_cast<int>(tasks.size());
  // With 3 tasks, 8 workers become 3 threads; with no tasks there is still 1.
  const int threads = std::clamp(workers, 1, std::max(n, 1));
  std::vector<int> results(tasks.size(), 0);
  // An exception inside a thread would end the process: carry it to the caller instead.
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
  auto worker = [&](int w) {
    try {
      for (int i = w; i < n; i += threads)
        results[static_cast<std::size_t>(i)] = tasks[static_cast<std::size_t>(i)]();
    } catch (...) {
      failures[static_cast<std::size_t>(w)] = std::current_exception();
    }
  };
  {
    JoiningThreads started;
    // Space is taken first, so that add does not reallocate while it holds a running thread, whose
    // destructor would end the process.
    started.reserve(static_cast<std::size_t>(threads));
    for (int w = 1; w < threads; ++w) started.add(start([&worker, w] { worker(w); }));
    worker(0);
  }
  // When several workers failed, the exception of the lowest worker number goes on.
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace pym
