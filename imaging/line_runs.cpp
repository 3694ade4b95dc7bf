/*
 * Hands runs of lines to worker threads and tracks how many runs from the start are finished
 * without a gap. A worker loops over take, run_end and then done or fail; the consumer blocks in
 * wait_converted until either call wakes it. One mutex guards the counters, the flags and the
 * failure.
 */
#include "imaging/line_runs.h"

#include <algorithm>

namespace pym {

LineRuns::LineRuns(int lines, int runLines)
    : lines_(std::max(lines, 0)),
      runLines_(std::max(runLines, 1)),
      done_(static_cast<std::size_t>((lines_ + runLines_ - 1) / runLines_), 0),
      failedLine_(lines_) {}

int LineRuns::take() {
  std::lock_guard lock(m_);
  if (failure_ < 0 || next_ >= static_cast<int>(done_.size())) return -1;
  return runLines_ * next_++;
}

int LineRuns::run_end(int first) const { return std::min(first + runLines_, lines_); }

void LineRuns::done(int first) {
  std::lock_guard lock(m_);
  done_[static_cast<std::size_t>(first / runLines_)] = 1;
  // Runs may finish out of order: with 0 and 2 done the prefix stays 1, then run 1 moves it to 3.
  const int runs = static_cast<int>(done_.size());
  while (prefix_ < runs && done_[static_cast<std::size_t>(prefix_)]) ++prefix_;
  changed_.notify_all();
}

void LineRuns::fail(int first, int code) {
  std::lock_guard lock(m_);
  // The lowest failing line wins, whichever thread reports first.
  if (first < failedLine_) {
    failedLine_ = first;
    failure_ = code;
  }
  changed_.notify_all();
}

bool LineRuns::converted(int end) {
  std::lock_guard lock(m_);
  return failure_ < 0 || std::min(prefix_ * runLines_, lines_) >= end;
}

int LineRuns::wait_converted(int end) {
  std::unique_lock lock(m_);
  changed_.wait(lock, [&] { return failure_ < 0 || std::min(prefix_ * runLines_, lines_) >= end; });
  return failure_;
}

}  // namespace pym
