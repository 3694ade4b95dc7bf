#pragma once
// Wall time since a start, for checks on how long a wait lasted.
#include <chrono>

namespace pymtest {

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace pymtest
