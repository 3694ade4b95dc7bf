#include "filter/cancel_job.h"

namespace {
volatile std::sig_atomic_t cancelled = 0;
}

void CancelJob(int) {
  std::signal(SIGTERM, SIG_IGN);
  cancelled = 1;
}

bool JobCancelled() { return cancelled != 0; }

void InstallCancelJob() {
  struct sigaction action {};
  action.sa_handler = CancelJob;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
}

void IgnoreCancel() { std::signal(SIGTERM, SIG_IGN); }
