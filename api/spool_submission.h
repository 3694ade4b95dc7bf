#pragma once
// Spooler-mode print jobs go to the print system one after another on one worker thread,
// so that submissions keep their order and never fill a job's settings at once.
// Closing a handle and unloading the library wait for what is pending, so a short-lived
// program never leaves a temporary image file that no filter will read.
#include <functional>
#include <string>

#include "jobfile/options/pym6sp_option.h"

namespace pym::spool {

struct SpoolJob {
  std::string printer;
  int stamp = 0;
  PYM6SP_OPTION option{};
};

using Submitter = std::function<void(const SpoolJob&)>;

// Queues the job on the worker; returns at once.
void queue_job(SpoolJob job);
// Blocks until every job queued so far has been submitted.
void wait_for_pending_jobs();
// Submits on the calling thread through the current submitter.
void submit_now(const SpoolJob& job);

// The print-system submission: a job with the settings as job options and one empty
// raster page, which goes to the queue's raster filter. False when it was refused.
bool submit_to_print_system(const SpoolJob& job);

// Replaces the print-system submission for its lifetime, so tests need no scheduler.
class ScopedSubmitter {
 public:
  explicit ScopedSubmitter(Submitter submitter);
  ~ScopedSubmitter();
  ScopedSubmitter(const ScopedSubmitter&) = delete;
  ScopedSubmitter& operator=(const ScopedSubmitter&) = delete;

 private:
  Submitter previous_;
};

}  // namespace pym::spool
