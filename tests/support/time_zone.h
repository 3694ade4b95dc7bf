#pragma once
// Sets the process's local time zone (a POSIX TZ text such as "JST-9") for its lifetime.
#include <optional>
#include <string>

namespace pymtest {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace pymtest
