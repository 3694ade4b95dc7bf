#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "api/print_handle.h"
#include "api/spool_submission.h"

namespace pym::spool {
namespace {

// One serial worker; its destructor (at exit or when the library is unloaded) lets
// the pending jobs finish.
class SerialWorker {
 public:
  ~SerialWorker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void post(SpoolJob job) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    jobs_.push_back(std::move(job));
    ++queued_;
    wake_.notify_all();
  }

  void wait_idle() {
    std::unique_lock lock(mutex_);
    const unsigned long target = queued_;
    idle_.wait(lock, [&] { return done_ >= target; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      SpoolJob job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      submit_now(job);
      lock.lock();
      ++done_;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<SpoolJob> jobs_;
  unsigned long queued_ = 0;
  unsigned long done_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

std::mutex submitter_mutex;
Submitter& current_submitter() {
  static Submitter submitter;
  return submitter;
}

SerialWorker& worker() {
  // The submitter is made first so that it outlives the worker's last job at exit.
  current_submitter();
  static SerialWorker instance;
  return instance;
}

}  // namespace

void queue_job(SpoolJob job) { worker().post(std::move(job)); }

void wait_for_pending_jobs() { worker().wait_idle(); }

void submit_now(const SpoolJob& job) {
  Submitter submitter;
  {
    std::lock_guard lock(submitter_mutex);
    submitter = current_submitter();
  }
  if (submitter)
    submitter(job);
  else
    submit_to_print_system(job);
}

ScopedSubmitter::ScopedSubmitter(Submitter submitter) {
  std::lock_guard lock(submitter_mutex);
  previous_ = std::exchange(current_submitter(), std::move(submitter));
}

ScopedSubmitter::~ScopedSubmitter() {
  std::lock_guard lock(submitter_mutex);
  current_submitter() = std::move(previous_);
}

}  // namespace pym::spool

// Without a temporary image file of the handle these carry no token: the filter refuses
// such a job rather than print whatever file bears its number.
void PrintDummy(const char* printerName, int stamp, PYM6SP_OPTION option) {
  pym::spool::queue_job({printerName ? printerName : "", stamp, option, {}});
}

void PrintDummySub(const char* printerName, int stamp, PYM6SP_OPTION option) {
  pym::spool::submit_now({printerName ? printerName : "", stamp, option, {}});
}
