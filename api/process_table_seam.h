#pragma once
// Replaces /proc as the process table GetProcessID reads, for its lifetime, so that a
// test can say which programs run (an empty folder: none) whatever runs on the machine.
#include <string>

namespace pym::api {

class ScopedProcessTable {
 public:
  explicit ScopedProcessTable(std::string folder);
  ~ScopedProcessTable();
  ScopedProcessTable(const ScopedProcessTable&) = delete;
  ScopedProcessTable& operator=(const ScopedProcessTable&) = delete;

 private:
  std::string previous_;
};

}  // namespace pym::api
