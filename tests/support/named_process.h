#pragma once
// A running process with a chosen executable name (a copy of sleep), for the checks
// that look for the job-file viewer by name; and a process table in which none runs.
#include <sys/types.h>

#include <string>

#include "api/process_table_seam.h"
#include "temp_dir.h"

namespace pymtest {

class NamedProcess {
 public:
  explicit NamedProcess(const std::string& name);
  ~NamedProcess();
  NamedProcess(const NamedProcess&) = delete;
  NamedProcess& operator=(const NamedProcess&) = delete;
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  TempDir folder_;
  pid_t pid_ = -1;
};

// For its lifetime the library looks programs up in an empty process table of its own:
// no viewer runs, whatever runs on this machine.
struct NoProcessRuns {
  TempDir table;
  pym::api::ScopedProcessTable seam{table.path().string()};
};

}  // namespace pymtest
