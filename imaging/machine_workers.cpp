/*
 * Sizes the thread pool from the process's CPU affinity mask, then lets an environment variable
 * lower that number but never raise it.
 */
#include "imaging/machine_workers.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace pym {

namespace {

int usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The call can fail when the kernel's mask is larger than cpu_set_t; hardware_concurrency may in
  // turn return 0, hence the final 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return n;
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace

int capped_workers(int cores, const char* setting) {
  int workers = std::clamp(cores, 1, kMaxPipelineWorkers);
  if (setting && *setting) {
    int cap = 0;
    const char* end = setting + std::strlen(setting);
    const auto [last, ec] = std::from_chars(setting, end, cap);
    // The whole text must parse: with 16 cores \"8\" gives 8, while \"8x\" stops early and leaves
    // 16.
    if (ec == std::errc() && last == end && cap > 0) workers = std::min(workers, cap);
  }
  return workers;
}

int machine_workers() { return capped_workers(usable_cores(), std::getenv("PYM6SP_WORKERS")); }

}  // namespace pym
