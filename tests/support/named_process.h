#pragma once
// A running process with a chosen executable name (a copy of sleep), for the checks
// that look for the job-file viewer by name.
#include <sys/types.h>

#include <string>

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

}  // namespace pymtest
